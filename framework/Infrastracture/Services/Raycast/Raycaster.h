/*
 * Implements the raycast interface on one engine physics object, which it keeps by reference and
 * uses for each query. It holds no other state, so queries do not depend on one another.
 */
#pragma once
#include "framework/Infrastracture/Services/Raycast/IRaycater.h"

#include "engine/DiContainer.h"

namespace engine {
class Physics;
class Runtime;
}

namespace Kestrane::Infastructure {

/// IRaycater over the engine's physics queries. Bound project-wide as IRaycater.
class Raycaster final : public IRaycater {
public:
	using Dependencies = engine::Inject<engine::Runtime&>;

	explicit Raycaster(engine::Runtime& runtime);
	// Takes the physics directly, for a caller without a Runtime; Dependencies names the Runtime,
	// matching the other constructor.
	explicit Raycaster(engine::Physics& physics) : _physics(physics) {}

	int BoxCast(const engine::Vector3& center, const engine::Vector3& halfExtents, const engine::Vector3& direction,
		const engine::Quaternion& rotation, std::span<engine::RaycastHit> result, engine::LayerMask layer) override;
	bool Cast(const engine::Ray& ray, engine::RaycastHit& hit, engine::LayerMask layer) override;
	engine::GameObject* Cast(const engine::Ray& ray) override;
	int Cast(const engine::Ray& ray, std::span<engine::RaycastHit> hit, engine::LayerMask layer) override;

private:
	// Not owned; it must outlive this object.
	engine::Physics& _physics;
};

}
