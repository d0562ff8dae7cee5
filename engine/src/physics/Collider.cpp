#include "engine/physics/Collider.h"

#include "engine/GameObject.h"
#include "engine/Physics.h"
#include "engine/Runtime.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

Rigidbody* Collider::attachedRigidbody() const { return gameObject().TryGetComponentInParent<Rigidbody>(); }

WorldShape Collider::ComputeWorldShape() const { return ComputeWorldShape(transform().localToWorldMatrix()); }

void Collider::OnEnable() { runtime().physics().RegisterCollider(*this); }

void Collider::OnDisable() { runtime().physics().UnregisterCollider(*this); }

void Collider::OnDestroy() { runtime().physics().UnregisterCollider(*this); }

}
