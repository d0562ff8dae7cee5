#pragma once
#include "engine/Math.h"

namespace Kestrane::GameLogic {

/// The two distance tests every mover uses to decide that it has arrived.
class Vector3Extension final {
public:
	Vector3Extension() = delete;

	/// True when a and b are closer than 0.1 units (squared distance below 0.01).
	[[nodiscard]] static bool IsCloseTo(const engine::Vector3& a, const engine::Vector3& b);
	/// The squared distance of a and b.
	[[nodiscard]] static float DistanceSQRTo(const engine::Vector3& a, const engine::Vector3& b);
};

}
