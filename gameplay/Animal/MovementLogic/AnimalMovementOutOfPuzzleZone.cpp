/*
 * Walks an animal through a list of points and reports when the walk is over. MoveByPoints loads
 * the points mover and sets _hasPath, Update ticks the mover while the flag is set, and OnArrived
 * clears it and raises DestinationReached.
 */
#include "gameplay/Animal/MovementLogic/AnimalMovementOutOfPuzzleZone.h"

#include "gameplay/Animal/AnimalFacade.h"
#include "gameplay/Animal/Animation/AnimalAnimatorHandler.h"
#include "gameplay/Movement/PointsMovementLogic.h"

#include "engine/physics/Rigidbody.h"

#include <vector>

namespace Kestrane::GameLogic {

AnimalMovementOutOfPuzzleZone::AnimalMovementOutOfPuzzleZone(
	float speed, float angularSpeed, engine::Rigidbody* rigidbody, AnimalFacade* facade)
	: _speed(speed), _angularSpeed(angularSpeed), _rigidbody(rigidbody), _facade(facade)
{
}

AnimalMovementOutOfPuzzleZone::~AnimalMovementOutOfPuzzleZone() = default;

void AnimalMovementOutOfPuzzleZone::Awake()
{
	_pointsMovement = std::make_unique<PointsMovementLogic>(_speed, _angularSpeed, _rigidbody);
	_pointsMovement->DestinationReached().Add(this, &AnimalMovementOutOfPuzzleZone::OnArrived);
}

void AnimalMovementOutOfPuzzleZone::MoveByPoints(std::span<const engine::Vector3> points)
{
	// The mover is null until Awake has run, and SetPath below needs it.
	if (!_pointsMovement)
		Awake();
	_hasPath = true;
	SetIdle(false);
	// The span only views the caller's points, which may be gone before the walk ends.
	_pointsMovement->SetPath(std::vector<engine::Vector3>(points.begin(), points.end()));
	_pointsMovement->SetApplyRotation(true);
}

void AnimalMovementOutOfPuzzleZone::Update()
{
	if (_hasPath)
		_pointsMovement->MoveTick();
}

void AnimalMovementOutOfPuzzleZone::OnArrived()
{
	SetIdle(true);
	// Cleared before the event, so a listener that starts another walk from it keeps its new path.
	_hasPath = false;
	if (_facade != nullptr)
		DestinationReached.Raise(*_facade);
}

void AnimalMovementOutOfPuzzleZone::SetIdle(bool idle)
{
	if (_facade != nullptr)
		if (AnimalAnimatorHandler* animator = _facade->Animator())
			animator->SetIsIdle(idle);
}

}
