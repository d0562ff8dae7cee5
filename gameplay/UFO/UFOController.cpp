/*
 * Runs one saucer trip at a time as a chain of events: a tap reserves a place and starts the
 * flight to the animal, arrival there starts the lift, the picker's picked event starts the flight
 * to the place, arrival there starts the set-down, and the picker's free event sends the saucer
 * home. _isBusy is held from the choice to the end of the trip and turns further taps away. The
 * animal, place, picker and movement are held as refs that can go null in mid-trip, so the
 * handlers check what they need again, and AbandonFlight is the shared way out when something is
 * gone.
 */
#include "gameplay/UFO/UFOController.h"

#include "gameplay/Animal/AnimalClickHandler.h"
#include "gameplay/Animal/AnimalFacade.h"
#include "gameplay/Animal/Animation/AnimalAnimatorHandler.h"
#include "gameplay/Animal/Hider/AnimalHider.h"
#include "gameplay/Animal/Placing/IPlacer.h"
#include "gameplay/Animal/Placing/Place.h"
#include "gameplay/IPuzzleZone.h"
#include "gameplay/Movement/PointsMovement.h"
#include "gameplay/UFO/UFOAnimalPicker.h"

#include "engine/DiContainer.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/physics/Rigidbody.h"

#include <array>

namespace Kestrane::GameLogic {

UFOController::UFOController(PointsMovement* pathMovement, UFOAnimalPicker* ufoAnimalPicker, engine::Vector3 initPosition)
	: _pathMovement(pathMovement), _ufoAnimalPicker(ufoAnimalPicker), _initPosition(initPosition)
{
}

void UFOController::Awake()
{
	transform().SetPosition(_initPosition);
	// The rigid body holds a position of its own, so it is set along with the transform to keep
	// both at the home point.
	if (auto* body = gameObject().TryGetComponent<engine::Rigidbody>())
		body->SetPosition(_initPosition);
	if (UFOAnimalPicker* picker = _ufoAnimalPicker.Get()) {
		picker->OnAnimalFree.Add(this, &UFOController::OnAnimalFreeHandler);
		picker->OnAnimalPicked.Add(this, &UFOController::OnAnimalPickedHandler);
		// Lets OnDestroy remove the picker handlers only if they were added here.
		_pickerSubscribed = true;
	}
}

void UFOController::Construct(IPuzzleZone& puzzleZone, IPlacer& placer)
{
	_puzzleZone = &puzzleZone;
	_placer = &placer;
	// Subscribing comes before the walk over the animals already present; an animal met both ways
	// still ends up with one handler, because OnAddedHandler removes before it adds.
	_puzzleZone->OnAnimalAdded().Add(this, &UFOController::OnAddedHandler);
	_puzzleZone->OnAnimalRemoved().Add(this, &UFOController::OnRemovedHandler);
	// Animals already standing in the zone can be chosen as well as every one that enters it later.
	for (AnimalFacade* animal : _puzzleZone->AnimalInZone())
		OnAddedHandler(*animal);
}

void UFOController::InjectDependencies(engine::DiContainer& container) { container.Invoke(this, &UFOController::Construct); }

void UFOController::OnDestroy()
{
	if (UFOAnimalPicker* picker = _ufoAnimalPicker.Get(); picker != nullptr && _pickerSubscribed) {
		picker->OnAnimalPicked.Remove(this, &UFOController::OnAnimalPickedHandler);
		picker->OnAnimalFree.Remove(this, &UFOController::OnAnimalFreeHandler);
	}
	StopListeningToFlight();
	if (_puzzleZone != nullptr) {
		_puzzleZone->OnAnimalAdded().Remove(this, &UFOController::OnAddedHandler);
		_puzzleZone->OnAnimalRemoved().Remove(this, &UFOController::OnRemovedHandler);
		// Animals still in the zone hold a handler that points at this object; those that left
		// earlier were unhooked by OnRemovedHandler.
		for (AnimalFacade* animal : _puzzleZone->AnimalInZone())
			OnRemovedHandler(*animal);
	}
}

AnimalFacade* UFOController::PickedAnimal() const
{
	const UFOAnimalPicker* picker = _ufoAnimalPicker.Get();
	return picker != nullptr ? picker->Animal() : nullptr;
}

engine::Vector3 UFOController::CalculateUFOPosition(const engine::Transform& target) const
{
	// The home height is added to the target's own height: with a home y of 5, a target at (2, 1,
	// 3) gives (2, 6, 3). The home x and z play no part.
	return target.position() + engine::Vector3{0.0F, _initPosition.y, 0.0F};
}

void UFOController::OnAddedHandler(AnimalFacade& obj)
{
	if (AnimalClickHandler* click = obj.ClickHandler()) {
		// Removing first keeps a single handler per animal, even when the same animal is reported
		// twice.
		click->OnChosenForUFO.Remove(this, &UFOController::OnUFOChosenHandler);
		click->OnChosenForUFO.Add(this, &UFOController::OnUFOChosenHandler);
	}
}

void UFOController::OnRemovedHandler(AnimalFacade& obj)
{
	if (AnimalClickHandler* click = obj.ClickHandler())
		click->OnChosenForUFO.Remove(this, &UFOController::OnUFOChosenHandler);
}

void UFOController::OnUFOChosenHandler(AnimalFacade& obj)
{
	if (_isBusy)
		return;
	// The place is taken for the drop now: once the animal is lifted out of the zone it must have one.
	Place* place = _placer != nullptr ? _placer->GetFreePlace() : nullptr;
	// Nothing has been changed yet at this point, so returning leaves the animal clickable and the
	// saucer ready for another tap.
	if (place == nullptr) {
		engine::Log::Warning("There aren't free places for UFO: " + obj.gameObject().name());
		return;
	}
	place->SetOccupied(obj);
	_place = engine::Ref<Place>(place);
	obj.ClickHandler()->Disable();
	_isBusy = true;
	const engine::Vector3 target = CalculateUFOPosition(obj.transform());
	SwitchOnNormalClickHandlingMode();
	MoveTo(target, obj.gameObject().name());
	if (PointsMovement* movement = _pathMovement.Get())
		movement->DestinationReached.Add(this, &UFOController::OnAnimalReached);
	_chosenAnimal = engine::Ref<AnimalFacade>(&obj);
	// Raised after the state is set, so listeners already see IsBusy as true.
	_onAnimalChosen.Raise();
}

void UFOController::SettleBody()
{
	// The arrival is announced while the body's last step is still pending; the animal is parented or
	// let go against the saucer's pose, so that pose must be the hover point itself.
	if (auto* body = gameObject().TryGetComponent<engine::Rigidbody>())
		body->SetPosition(body->position());
}

void UFOController::OnAnimalReached(PointsMovement& movement)
{
	// DestinationReached serves every leg of the trip, so the handler takes itself off first;
	// otherwise arriving at the place would start a second lift.
	movement.DestinationReached.Remove(this, &UFOController::OnAnimalReached);
	SettleBody();
	AnimalFacade* animal = _chosenAnimal.Get();
	UFOAnimalPicker* picker = _ufoAnimalPicker.Get();
	if (animal == nullptr || picker == nullptr) {
		AbandonFlight();
		return;
	}
	// The trip goes on in OnAnimalPickedHandler once the picker raises OnAnimalPicked.
	picker->PickAnimal(*animal);
}

void UFOController::OnAnimalPickedHandler()
{
	Place* place = _place.Get();
	if (place == nullptr || _chosenAnimal.Get() == nullptr) {
		AbandonFlight();
		return;
	}
	MoveTo(CalculateUFOPosition(place->transform()), place->gameObject().name());
	if (PointsMovement* movement = _pathMovement.Get())
		movement->DestinationReached.Add(this, &UFOController::OnPlaceReachedHandler);
}

void UFOController::OnPlaceReachedHandler(PointsMovement& movement)
{
	movement.DestinationReached.Remove(this, &UFOController::OnPlaceReachedHandler);
	SettleBody();
	Place* place = _place.Get();
	UFOAnimalPicker* picker = _ufoAnimalPicker.Get();
	// From here on the picker's animal matters rather than _chosenAnimal, since it is the one
	// hanging in the beam.
	if (place == nullptr || picker == nullptr || picker->Animal() == nullptr) {
		AbandonFlight();
		return;
	}
	picker->FreePickedAnimal(*place);
}

void UFOController::OnAnimalFreeHandler()
{
	// Raised inside the picker's OnAnimalFree, so PickedAnimal still names the animal for the listeners.
	_isBusy = false;
	// Undoes the Disable made when the animal was chosen.
	if (AnimalFacade* animal = PickedAnimal())
		if (AnimalClickHandler* click = animal->ClickHandler())
			click->Enalbe();
	// Only the reference is dropped: the place stays occupied by the animal now standing on it,
	// unlike in AbandonFlight.
	_place.Reset();
	_chosenAnimal.Reset();
	// No arrival handler is added for the way home, and _isBusy is already false, so a new animal
	// can be chosen while the saucer is still returning.
	MoveTo(_initPosition, "home");
	_onAnimalPlaced.Raise();
}

void UFOController::SwitchOnNormalClickHandlingMode()
{
	for (AnimalFacade* animal : _puzzleZone->AnimalInZone()) {
		// An animal that is hiding keeps its click mode and its animation as they are.
		if (animal->Hider() != nullptr && animal->Hider()->IsHiding())
			continue;
		if (AnimalClickHandler* click = animal->ClickHandler())
			click->EnableNormalMode();
		if (AnimalAnimatorHandler* animator = animal->Animator())
			animator->StopBounceAnimation();
	}
}

void UFOController::MoveTo(const engine::Vector3& target, const std::string& what)
{
	engine::Log::Info("UFO is moving to: " + what);
	if (PointsMovement* movement = _pathMovement.Get()) {
		const std::array<engine::Vector3, 1> points{target};
		movement->SetMovementTarget(points);
	}
}

void UFOController::Update()
{
	// A carried animal can be destroyed under the saucer (a little house takes its animal back); the
	// flight then has nothing to finish.
	if (_isBusy && !_chosenAnimal.Alive())
		AbandonFlight();
}

void UFOController::AbandonFlight()
{
	// Must come before the flight home below, or reaching home would be taken for reaching the
	// animal or the place.
	StopListeningToFlight();
	if (UFOAnimalPicker* picker = _ufoAnimalPicker.Get())
		picker->Drop();
	// A reservation whose animal is gone is freed by the placer's own check; one whose animal still
	// stands in the zone is given back here.
	if (Place* place = _place.Get(); place != nullptr && place->PlaceState() == PlaceState::Occupied)
		place->SetFree();
	if (AnimalFacade* animal = _chosenAnimal.Get())
		if (AnimalClickHandler* click = animal->ClickHandler())
			click->Enalbe();
	_place.Reset();
	_chosenAnimal.Reset();
	// Cleared together with _chosenAnimal; left true, it would make Update abandon the flight
	// again on the next frame.
	_isBusy = false;
	MoveTo(_initPosition, "home");
	// An abandoned trip raises the placed event too, so whoever reacted to OnAnimalChosen also
	// hears that the trip is over.
	_onAnimalPlaced.Raise();
}

void UFOController::StopListeningToFlight()
{
	// Both handlers are removed, so callers need not know which leg the saucer is on.
	if (PointsMovement* movement = _pathMovement.Get()) {
		movement->DestinationReached.Remove(this, &UFOController::OnAnimalReached);
		movement->DestinationReached.Remove(this, &UFOController::OnPlaceReachedHandler);
	}
}

}
