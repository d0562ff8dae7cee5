/*
 * Answers the game's ray and box queries by passing them to the engine's physics. The queries that
 * take a layer mask reach as far as MaxDistance, while the one that returns an object has no
 * distance limit and uses the default layers.
 */
#include "framework/Infrastracture/Services/Raycast/Raycaster.h"

#include "engine/GameObject.h"
#include "engine/Physics.h"
#include "engine/Runtime.h"
#include "engine/physics/Collider.h"

#include <limits>

namespace Kestrane::Infastructure {

namespace {

// Every layer but "Ignore Raycast" (when the game registers one), as the engine's default query does.
engine::LayerMask DefaultRaycastLayers(const engine::Physics& physics)
{
	engine::LayerMask mask = engine::LayerMask::Everything();
	const int ignored = physics.NameToLayer("Ignore Raycast");
	// A negative index means that no layer has this name, and the mask then stays complete.
	if (ignored >= 0)
		mask.value &= ~engine::LayerMask::FromLayer(ignored).value;
	return mask;
}

}

Raycaster::Raycaster(engine::Runtime& runtime) : _physics(runtime.physics()) {}

int Raycaster::BoxCast(const engine::Vector3& center, const engine::Vector3& halfExtents,
	const engine::Vector3& direction, const engine::Quaternion& rotation, std::span<engine::RaycastHit> result,
	engine::LayerMask layer)
{
	// The engine call takes the result buffer before the rotation, unlike this method's own
	// parameter order.
	return _physics.BoxCastNonAlloc(center, halfExtents, direction, result, rotation, MaxDistance, layer);
}

bool Raycaster::Cast(const engine::Ray& ray, engine::RaycastHit& hit, engine::LayerMask layer)
{
	const auto nearest = _physics.Raycast(ray, MaxDistance, layer);
	// On a miss `hit` keeps what the caller had in it, so it is meaningful only after true.
	if (!nearest)
		return false;
	hit = *nearest;
	return true;
}

engine::GameObject* Raycaster::Cast(const engine::Ray& ray)
{
	const auto nearest = _physics.Raycast(ray, std::numeric_limits<float>::infinity(), DefaultRaycastLayers(_physics));
	if (!nearest)
		return nullptr;
	// The hit refers to its collider through a handle that can be empty, so it is checked before
	// its object is used.
	engine::Collider* collider = nearest->collider.Get();
	return collider != nullptr ? &collider->gameObject() : nullptr;
}

int Raycaster::Cast(const engine::Ray& ray, std::span<engine::RaycastHit> hit, engine::LayerMask layer)
{
	return _physics.RaycastNonAlloc(ray, hit, MaxDistance, layer);
}

}
