#pragma once
#include "engine/Math.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Ray.h"
#include "engine/physics/RaycastHit.h"

#include <span>

namespace engine {
class GameObject;
}

namespace Kestrane::Infastructure {

/// The game's physics queries: against a layer mask up to MaxDistance units, and one unfiltered ray
/// cast without a distance limit.
class IRaycater {
public:
	static constexpr float MaxDistance = 1000.0F;

	virtual ~IRaycater() = default;

	/// Sweeps a box along `direction`; fills `result` (up to its length) and returns the hits written.
	virtual int BoxCast(const engine::Vector3& center, const engine::Vector3& halfExtents,
		const engine::Vector3& direction, const engine::Quaternion& rotation, std::span<engine::RaycastHit> result,
		engine::LayerMask layer) = 0;
	/// The nearest hit on `layer`, written to `hit`; false when nothing was hit.
	virtual bool Cast(const engine::Ray& ray, engine::RaycastHit& hit, engine::LayerMask layer) = 0;
	/// The object of the nearest collider on the default ray-cast layers, without a distance limit; or null.
	virtual engine::GameObject* Cast(const engine::Ray& ray) = 0;
	/// Every hit on `layer` up to the buffer's length; returns how many were written.
	virtual int Cast(const engine::Ray& ray, std::span<engine::RaycastHit> hit, engine::LayerMask layer) = 0;
};

}
