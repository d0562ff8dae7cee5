#include "gameplay/Movement/PointsMovement.h"

#include "engine/physics/Rigidbody.h"
#include "gameplay/Movement/PointsMovementLogic.h"

#include <vector>

namespace Kestrane::GameLogic {

PointsMovement::PointsMovement(float speed, float angularSpeed, engine::Ref<engine::Rigidbody> rigidbody)
	: _speed(speed), _angularSpeed(angularSpeed), _rigidbody(std::move(rigidbody))
{
	_pointMovement = std::make_unique<PointsMovementLogic>(_speed, _angularSpeed, _rigidbody);
	// One subscription for the component's whole life (the strategy dies with it), so each move's arrival
	// reaches it exactly once.
	_pointMovement->DestinationReached().Add(this, &PointsMovement::OnDestinationReached);
}

PointsMovement::~PointsMovement() = default;

void PointsMovement::SetMovementTarget(std::span<const engine::Vector3> points)
{
	_isMoving = true;
	++_moveCount;
	_pointMovement->SetPath(std::vector<engine::Vector3>(points.begin(), points.end()));
}

void PointsMovement::Update()
{
	if (_isMoving)
		_pointMovement->MoveTick();
}

void PointsMovement::OnDestinationReached()
{
	// A listener may send the body on at once; that new move must keep running after this announcement.
	const unsigned announcedMove = _moveCount;
	DestinationReached.Raise(*this);
	if (_moveCount == announcedMove)
		_isMoving = false;
}

}
