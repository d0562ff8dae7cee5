/*
 * Holds requested moves of a body until the physics step. MovePosition and MoveRotation only store
 * a target, and ApplyStep writes it to the transform and derives the velocity; SetPosition and
 * SetRotation write at once.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/GameObject.h"
#include "engine/Physics.h"
#include "engine/Runtime.h"
#include "engine/Transform.h"

namespace engine {

void Rigidbody::MovePosition(const Vector3& position)
{
	_pendingPosition = position;
	_hasPendingPosition = true;
}

void Rigidbody::MoveRotation(const Quaternion& rotation)
{
	_pendingRotation = rotation;
	_hasPendingRotation = true;
}

// A stored target is reported before it is applied, so moves built on the current position add up
// within one step.
Vector3 Rigidbody::position() const { return _hasPendingPosition ? _pendingPosition : transform().position(); }

void Rigidbody::SetPosition(const Vector3& position)
{
	// Drops the waiting move, which would otherwise overwrite this position at the next step.
	_hasPendingPosition = false;
	transform().SetPosition(position);
}

Quaternion Rigidbody::rotation() const { return _hasPendingRotation ? _pendingRotation : transform().rotation(); }

void Rigidbody::SetRotation(const Quaternion& rotation)
{
	_hasPendingRotation = false;
	transform().SetRotation(rotation);
}

void Rigidbody::OnEnable() { runtime().physics().RegisterBody(*this); }

void Rigidbody::OnDisable() { runtime().physics().UnregisterBody(*this); }

void Rigidbody::OnDestroy() { runtime().physics().UnregisterBody(*this); }

void Rigidbody::ApplyStep(float seconds)
{
	if (_hasPendingRotation) {
		_hasPendingRotation = false;
		transform().SetRotation(_pendingRotation);
	}
	// Velocity describes this step alone, so a body without a move request reads zero. A move of
	// 0.5 in 0.02 seconds gives 25.
	_velocity = math::Zero;
	if (!_hasPendingPosition)
		return;
	_hasPendingPosition = false;
	// Measured against the requested target, so a move to where the body already is reads exactly zero
	// even under a parent whose matrix rounds the written position.
	const Vector3 displacement = _pendingPosition - transform().position();
	transform().SetPosition(_pendingPosition);
	if (displacement != math::Zero && seconds > 0.0F)
		_velocity = displacement / seconds;
}

}
