/*
 * Links a bus's travel to its animation. A move starts the driving clips and hands the target to
 * the path movement; the arrival comes back through that component's event and is passed on as
 * this component's own. The general arrival handler is attached while the component is enabled,
 * the door-opening one just for a trip to the centre.
 */
#include "gameplay/Bus/BusMovement.h"

#include "gameplay/Bus/BusAnimator.h"
#include "gameplay/Movement/PointsMovement.h"

namespace Kestrane::GameLogic {

void BusMovement::OnEnable() { _pathMovement->DestinationReached.Add(this, &BusMovement::OnDestinationReachedHandler); }

void BusMovement::OnDisable() { _pathMovement->DestinationReached.Remove(this, &BusMovement::OnDestinationReachedHandler); }

void BusMovement::MoveToTheStart(const engine::Vector3& position) { SetTargets(std::span(&position, 1)); }

void BusMovement::MoveToTheCenter(const engine::Vector3& position)
{
	SetTargets(std::span(&position, 1));
	// Added per trip and removed on arrival, so this class opens the door at no other stop.
	_pathMovement->DestinationReached.Add(this, &BusMovement::OnMidDestinationReachedHandler);
}

void BusMovement::MoveToTheEnd(const engine::Vector3& position)
{
	SetTargets(std::span(&position, 1));
	_animator->SetIsOpened(false);
}

void BusMovement::SetTargets(std::span<const engine::Vector3> positions)
{
	_animator->PlayStart();
	_animator->SetIsMoving(true);
	_animator->SetIsOpened(false);
	_pathMovement->SetMovementTarget(positions);
}

bool BusMovement::IsMoving() const { return _pathMovement->IsMoving(); }

void BusMovement::OnDestinationReachedHandler(PointsMovement& movement)
{
	(void)movement;
	_animator->SetIsMoving(false);
	DestinationReached.Raise(*this);
	// Listeners of DestinationReached have run before the stop clip plays.
	_animator->PlayStop();
}

void BusMovement::OnMidDestinationReachedHandler(PointsMovement& movement)
{
	(void)movement;
	_pathMovement->DestinationReached.Remove(this, &BusMovement::OnMidDestinationReachedHandler);
	_animator->SetIsOpened(true);
}

}
