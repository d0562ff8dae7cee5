/*
 * Connects a collider to its runtime's physics: it registers when enabled and unregisters when
 * disabled or destroyed. Changes in between are reported only while the proxy number is not
 * negative.
 */
#include "engine/physics/Collider.h"

#include "engine/GameObject.h"
#include "engine/Physics.h"
#include "engine/Runtime.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

Rigidbody* Collider::attachedRigidbody() const { return gameObject().TryGetComponentInParent<Rigidbody>(); }

WorldShape Collider::ComputeWorldShape() const { return ComputeWorldShape(transform().localToWorldMatrix()); }

void Collider::SetIsTrigger(bool isTrigger)
{
	_isTrigger = isTrigger;
	if (_proxy >= 0)
		runtime().physics().OnColliderChanged(_proxy);
}

// Shape setters such as BoxCollider::SetSize call this after writing the new value; the version
// rises even without a proxy.
void Collider::MarkShapeChanged()
{
	++_shapeVersion;
	if (_proxy >= 0)
		runtime().physics().OnColliderChanged(_proxy);
}

void Collider::OnEnable() { runtime().physics().RegisterCollider(*this); }

void Collider::OnDisable() { runtime().physics().UnregisterCollider(*this); }

void Collider::OnDestroy() { runtime().physics().UnregisterCollider(*this); }

}
