#include "gameplay/Movement/PathMovementLogic.h"

#include "engine/Runtime.h"
#include "engine/paths/BezierPath.h"
#include "engine/physics/Rigidbody.h"
#include "gameplay/Extension/Vector3Extension.h"

namespace Kestrane::GameLogic {

namespace {
// A walker stands upright on the path's rotation frame after a quarter turn about its own z.
constexpr float UprightZRotation = 90.0F;
constexpr float HalfPathTime = 0.5F;
}

PathMovementLogic::PathMovementLogic(engine::Ref<engine::BezierPath> pathCreator, float speed, float angularSpeed,
	engine::Ref<engine::Rigidbody> rigidbody)
	: _rigidbody(std::move(rigidbody)), _pathCreator(std::move(pathCreator)), _speed(speed),
	  _angularSpeed(angularSpeed)
{
}

void PathMovementLogic::Stop() { _isStoped = true; }

void PathMovementLogic::InitMovement(const engine::Vector3& to)
{
	_isStoped = false;
	_isOnPath = false;
	const engine::BezierPath* path = _pathCreator.Get();
	const engine::Rigidbody* body = _rigidbody.Get();
	if (path == nullptr || body == nullptr)
		return;
	const engine::Vector3 position = body->position();
	_stopPositionOnPath = path->GetClosestPoint(to);
	_startPositionOnPath = path->GetClosestPoint(position);
	_distance = path->GetClosestDistance(_startPositionOnPath);

	// Not symmetric on purpose: a body before the target always goes forwards, however far; one at or
	// after it goes backwards only when it is less than half the path ahead.
	const float bodyTime = path->GetClosestTime(position);
	const float targetTime = path->GetClosestTime(to);
	if (bodyTime < targetTime)
		_direction = 1.0F;
	else
		_direction = bodyTime - targetTime < HalfPathTime ? -1.0F : 1.0F;
	_extraXRotation = _direction > 0.0F ? 0 : 180;
	_noticed = false;
}

void PathMovementLogic::MoveTick()
{
	if (_isStoped)
		return;
	engine::Rigidbody* body = _rigidbody.Get();
	const engine::BezierPath* path = _pathCreator.Get();
	if (body == nullptr || path == nullptr)
		return;
	const float deltaTime = body->runtime().time().deltaTime();
	if (!_isOnPath) {
		MoveToPath(*body, deltaTime);
		return;
	}
	if (Vector3Extension::DistanceSQRTo(body->position(), _stopPositionOnPath) >= MinDistance) {
		MoveAlongPath(*body, *path, deltaTime);
		return;
	}
	// Marked before the raise, so that a listener starting the next move keeps that move's announcement.
	if (!_noticed) {
		_noticed = true;
		_destinationReached.Raise();
	}
}

void PathMovementLogic::MoveToPath(engine::Rigidbody& body, float deltaTime)
{
	const engine::Vector3 next = engine::math::MoveTowards(body.position(), _startPositionOnPath, _speed * deltaTime);
	body.MovePosition(next);
	_isOnPath = Vector3Extension::IsCloseTo(next, _startPositionOnPath);
}

void PathMovementLogic::MoveAlongPath(engine::Rigidbody& body, const engine::BezierPath& path, float deltaTime)
{
	_distance += _speed * deltaTime * _direction;
	body.MovePosition(path.GetPointAtDistance(_distance, engine::PathEndMode::Loop));
	const engine::Quaternion target = path.GetRotationAtDistance(_distance, engine::PathEndMode::Loop) *
		engine::math::AngleAxis(static_cast<float>(_extraXRotation), engine::math::Right) *
		engine::math::AngleAxis(UprightZRotation, engine::math::Forward);
	body.SetRotation(engine::math::RotateTowards(body.rotation(), target, _angularSpeed * deltaTime));
}

}
