#pragma once
#include "engine/Math.h"

namespace engine {

/// A half-line in world space. Queries normalise `direction`; a zero direction hits nothing.
struct Ray {
	Vector3 origin{0, 0, 0};
	Vector3 direction{0, 0, 1};

	/// The point `distance` world units along the (normalised) direction.
	[[nodiscard]] Vector3 GetPoint(float distance) const { return origin + math::Normalize(direction) * distance; }
};

}
