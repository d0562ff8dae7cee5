#pragma once
#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine {

class Collider;

/// One hit of a ray or box cast. The collider is a weak handle: a hit kept past the frame in which
/// it was cast reads null once the collider is destroyed.
struct RaycastHit {
	Ref<Collider> collider;
	/// World point of first contact.
	Vector3 point{0, 0, 0};
	/// Surface normal of the hit collider at `point`, pointing back towards the caster.
	Vector3 normal{0, 0, 0};
	/// World units from the cast's origin along its direction.
	float distance = 0.0F;
};

}
