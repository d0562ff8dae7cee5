#include "gameplay/Movement/PointsMovementLogic.h"

#include "engine/Runtime.h"
#include "engine/physics/Rigidbody.h"
#include "gameplay/Extension/Vector3Extension.h"

namespace Kestrane::GameLogic {

PointsMovementLogic::PointsMovementLogic(float speed, float angularSpeed, engine::Ref<engine::Rigidbody> rigidbody)
	: _rigidbody(std::move(rigidbody)), _path(std::make_shared<std::vector<engine::Vector3>>()), _speed(speed),
	  _angularSpeed(angularSpeed)
{
}

void PointsMovementLogic::SetPath(std::shared_ptr<std::vector<engine::Vector3>> path)
{
	_path = path != nullptr ? std::move(path) : std::make_shared<std::vector<engine::Vector3>>();
	_index = 0;
}

void PointsMovementLogic::SetPath(std::vector<engine::Vector3> points)
{
	SetPath(std::make_shared<std::vector<engine::Vector3>>(std::move(points)));
}

void PointsMovementLogic::Stop() { _path->clear(); }

void PointsMovementLogic::MoveTick()
{
	const auto count = static_cast<int>(_path->size());
	if (_index >= count)
		return;
	engine::Rigidbody* body = _rigidbody.Get();
	if (body == nullptr)
		return;
	const float deltaTime = body->runtime().time().deltaTime();
	const engine::Vector3 point = (*_path)[static_cast<std::size_t>(_index)];
	const engine::Vector3 from = body->position();
	const engine::Vector3 next = engine::math::MoveTowards(from, point, _speed * deltaTime);
	body->MovePosition(next);
	if (_applyRotation)
		TurnTowards(*body, from, point, deltaTime);
	if (!Vector3Extension::IsCloseTo(next, point))
		return;
	++_index;
	// A handler may start the next move at once, so nothing of this one is touched after the raise.
	if (_index >= count)
		_destinationReached.Raise();
}

void PointsMovementLogic::TurnTowards(engine::Rigidbody& body, const engine::Vector3& from,
	const engine::Vector3& point, float deltaTime) const
{
	// The heading is taken from where the body stood when this tick began, so the tick that lands on the
	// point still faces the way it walked instead of snapping towards the identity.
	const engine::Quaternion target = engine::math::LookRotation(engine::math::Normalize(point - from));
	body.SetRotation(engine::math::RotateTowards(body.rotation(), target, _angularSpeed * deltaTime));
}

}
