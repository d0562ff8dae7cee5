/*
 * Decides what a tapped animal does and keeps its claim on a place in step with its movement. A
 * tap leads to a check of the way ahead, then to taking a place, running into the blocker or
 * staying put. Taking a place subscribes to the movement's events: reaching the target marks the
 * animal as arrived, and resetting the target frees the place. The two subscription flags keep
 * each handler from being added twice when an animal takes places repeatedly.
 */
#include "gameplay/Animal/AnimalPlaceOccupant.h"

#include "gameplay/Animal/AnimalClickHandler.h"
#include "gameplay/Animal/AnimalFacade.h"
#include "gameplay/Animal/Animation/AnimalAnimatorHandler.h"
#include "gameplay/Animal/Collision/AnimalHandlingAnimalCollision.h"
#include "gameplay/Animal/MovementLogic/AnimalMovementInPuzzleZone.h"
#include "gameplay/Animal/Placing/IPlacer.h"
#include "gameplay/Animal/Placing/Place.h"
#include "gameplay/Animal/Utils/IAnimalIsFreeChecking.h"
#include "gameplay/Bubble/AnimalBubble.h"

#include "engine/DiContainer.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RaycastHit.h"

namespace Kestrane::GameLogic {

AnimalPlaceOccupant::AnimalPlaceOccupant(AnimalFacade* facade, float distanceToDontMoveToPlace)
	: _facade(facade), _distanceToDontMoveToPlace(distanceToDontMoveToPlace)
{
}

void AnimalPlaceOccupant::Construct(IPlacer& placer, IAnimalIsFreeChecking& animalIsFreeChecking)
{
	_placer = &placer;
	_animalIsFreeChecking = &animalIsFreeChecking;
}

void AnimalPlaceOccupant::InjectDependencies(engine::DiContainer& container)
{
	container.Invoke(this, &AnimalPlaceOccupant::Construct);
}

void AnimalPlaceOccupant::Awake()
{
	// The subscription is made once, here, so the facade must already have its click handler.
	if (_facade != nullptr && _facade->ClickHandler() != nullptr)
		_facade->ClickHandler()->OnClicked().Add(this, &AnimalPlaceOccupant::OnClickedHandler);
}

void AnimalPlaceOccupant::OnDestroy()
{
	if (_facade == nullptr)
		return;
	// The events belong to other parts, which would otherwise keep a handler pointing at a
	// destroyed occupant.
	if (_facade->ClickHandler() != nullptr)
		_facade->ClickHandler()->OnClicked().Remove(this, &AnimalPlaceOccupant::OnClickedHandler);
	if (AnimalMovementInPuzzleZone* movement = _facade->MovementInPuzzleZone()) {
		movement->TargetReached.Remove(this, &AnimalPlaceOccupant::OnPlaceReached);
		movement->TargetResseted.Remove(this, &AnimalPlaceOccupant::OnTargetResseted);
	}
}

// The animal's name: the object that carries its facade (the occupant may sit on it or below it).
std::string AnimalPlaceOccupant::AnimalName() const
{
	return _facade != nullptr ? _facade->gameObject().name() : gameObject().name();
}

void AnimalPlaceOccupant::OnClickedHandler(IGOClickHandler& clicked)
{
	(void)clicked;
	// An animal that already holds a place keeps it: a second tap before it has left its start point (a belt
	// carries its start point along) would hold a second place and leave the first one held for ever.
	if (const Place* held = _place.Get(); held != nullptr && held->Occupied() == _facade)
		return;
	AnimalMovementInPuzzleZone* movement = _facade->MovementInPuzzleZone();
	// An animal away from its start point is already under way, so the tap is logged and dropped.
	if (!movement->IsOnInitPosition()) {
		engine::Log::Error("InitPosition: " + engine::math::ToString(movement->InitPoint) + ", Current Position " +
			engine::math::ToString(movement->transform().position()));
		return;
	}
	// Filled by the check below and passed on when the way is blocked, to tell what is ahead and
	// how far.
	engine::RaycastHit hit;
	if (_animalIsFreeChecking->CheckIsAnimalFree(*_facade->CollisionHandler(), hit))
		TakePlace();
	else
		RunIntoOrStay(hit);
}

void AnimalPlaceOccupant::TakePlace()
{
	engine::Log::Info(AnimalName() + " is going to take a place");
	Place* place = _placer->GetFreePlace();
	// Stored before the null test, so a failed search also clears the place remembered from
	// earlier.
	_place = engine::Ref<Place>(place);
	if (place == nullptr) {
		engine::Log::Warning("There aren't free places!");
		return;
	}
	AnimalMovementInPuzzleZone* movement = _facade->MovementInPuzzleZone();
	// Animal collisions in the zone go off for the walk to the place; OnTargetResseted turns them
	// on again.
	_facade->HandlingAnimalCollision()->SwitchOffCollisionWithAnimalInZone();
	OnOccupationSuccessed.Raise(*_facade);
	place->SetOccupied(*_facade);
	movement->SetTarget(&place->transform());
	movement->MoveFowrad();
	// A walk that never arrived leaves this handler subscribed; removing it first keeps one
	// arrival from being handled twice.
	if (_reachSubscribed)
		movement->TargetReached.Remove(this, &AnimalPlaceOccupant::OnPlaceReached);
	movement->TargetReached.Add(this, &AnimalPlaceOccupant::OnPlaceReached);
	_reachSubscribed = true;
	if (_resetSubscribed)
		movement->TargetResseted.Remove(this, &AnimalPlaceOccupant::OnTargetResseted);
	movement->TargetResseted.Add(this, &AnimalPlaceOccupant::OnTargetResseted);
	_resetSubscribed = true;
}

void AnimalPlaceOccupant::SettleOnPlace(Place& place)
{
	// Does not mark the place as occupied; TakePlace does that for a walking animal, so here it is
	// left to the caller.
	_place = engine::Ref<Place>(&place);
	AnimalMovementInPuzzleZone* movement = _facade->MovementInPuzzleZone();
	movement->SetTarget(&place.transform());
	movement->SetIsDestinationReached(true);
	// The animal is already there, so an arrival handler left from an interrupted walk must not
	// fire.
	if (_reachSubscribed) {
		movement->TargetReached.Remove(this, &AnimalPlaceOccupant::OnPlaceReached);
		_reachSubscribed = false;
	}
	if (_resetSubscribed)
		movement->TargetResseted.Remove(this, &AnimalPlaceOccupant::OnTargetResseted);
	movement->TargetResseted.Add(this, &AnimalPlaceOccupant::OnTargetResseted);
	_resetSubscribed = true;
}

void AnimalPlaceOccupant::RunIntoOrStay(const engine::RaycastHit& hit)
{
	const engine::Collider* blocker = hit.collider.Get();
	engine::Log::Info(_facade->gameObject().name() + " is going to attack " +
		(blocker != nullptr ? blocker->gameObject().name() : std::string()));
	const AnimalMovementInPuzzleZone* blockerMovement =
		blocker != nullptr ? blocker->gameObject().TryGetComponentInChildren<AnimalMovementInPuzzleZone>() : nullptr;
	// All three conditions are needed, and the limit is inclusive. With a limit of 2, a blocker
	// animal at distance 1.5 or 2 on its start point is run into; one at 2.5, or one that has left
	// its start point, leads to RunStopLogic.
	if (blockerMovement != nullptr && hit.distance <= _distanceToDontMoveToPlace && blockerMovement->IsOnInitPosition()) {
		_facade->HandlingAnimalCollision()->SwitchOnCollisionWithAnimalInZone();
		OnOccupationFailedAndMoved.Raise(*_facade);
		_facade->MovementInPuzzleZone()->MoveFowrad();
		return;
	}
	RunStopLogic(hit);
}

void AnimalPlaceOccupant::RunStopLogic(const engine::RaycastHit& hit)
{
	if (AnimalBubble* bubble = _facade->AnimalBubble()) {
		bubble->SetSprite(Emotion::Sad);
		bubble->Show(true);
	}
	if (_facade->Animator() != nullptr)
		_facade->Animator()->PlayDamageAnimtion();
	// A blocker that is not an animal stays as it is: nothing to make cry.
	const engine::Collider* blocker = hit.collider.Get();
	// The facade is looked for on the blocker's own object, whereas the movement above is searched
	// for among its children.
	if (AnimalFacade* other = blocker != nullptr ? blocker->gameObject().TryGetComponent<AnimalFacade>() : nullptr)
		if (AnimalBubble* bubble = other->AnimalBubble()) {
			bubble->SetSprite(Emotion::Cry);
			bubble->Show(true);
		}
	OnOccupationFailedAndStopped.Raise(*_facade);
}

void AnimalPlaceOccupant::OnPlaceReached()
{
	AnimalMovementInPuzzleZone* movement = _facade->MovementInPuzzleZone();
	// Arrival is handled once per walk; the next TakePlace subscribes again.
	movement->TargetReached.Remove(this, &AnimalPlaceOccupant::OnPlaceReached);
	_reachSubscribed = false;
	Place* place = _place.Get();
	engine::Log::Info(AnimalName() + " Reached: " + (place != nullptr ? place->gameObject().name() : std::string()));
	if (place != nullptr)
		place->SetIsOnPlace();
}

void AnimalPlaceOccupant::OnTargetResseted(engine::Transform* target)
{
	Place* place = _place.Get();
	// Only a reset of the remembered place's own transform counts. After ForgetPlace, or for some
	// other target, nothing is freed.
	if (place == nullptr || target != &place->transform())
		return;
	_facade->HandlingAnimalCollision()->SwitchOnCollisionWithAnimalInZone();
	place->SetFree();
}

}
