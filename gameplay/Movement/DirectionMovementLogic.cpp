/*
 * Steps a rigid body along a stored direction on each tick, and skips the tick when there is no
 * body.
 */
#include "gameplay/Movement/DirectionMovementLogic.h"

#include "engine/Runtime.h"
#include "engine/physics/Rigidbody.h"

namespace Kestrane::GameLogic {

DirectionMovementLogic::DirectionMovementLogic(float speed, engine::Ref<engine::Rigidbody> rigidbody)
	: _rigidbody(std::move(rigidbody)), _speed(speed)
{
}

void DirectionMovementLogic::Stop() { _direction = engine::math::Zero; }

void DirectionMovementLogic::MoveTick()
{
	engine::Rigidbody* body = _rigidbody.Get();
	if (body == nullptr)
		return;
	const float deltaTime = body->runtime().time().deltaTime();
	// The direction's length scales the speed: length 2 at speed 3 for half a second covers 3
	// units.
	body->MovePosition(body->position() + _direction * _speed * deltaTime);
}

}
