/*
 * Keeps a queue of animals that walked into the trigger and hands them out by identity. A caught
 * animal is cut loose from its place and target, then appended, and the event is raised. Taking
 * searches from the front, so of several matches the one caught first goes first; an animal that
 * is put back goes to the front and is the first candidate again.
 */
#include "gameplay/EscapeAnimalStorage.h"

#include "gameplay/Animal/AnimalFacade.h"
#include "gameplay/Animal/AnimalPlaceOccupant.h"
#include "gameplay/Animal/Collision/AnimalHandlingPuzzleZoneCollision.h"
#include "gameplay/Animal/MovementLogic/AnimalMovementInPuzzleZone.h"
#include "gameplay/Animal/MovementLogic/AnimalMovementOutOfPuzzleZone.h"
#include "gameplay/Animal/Placing/Place.h"
#include "gameplay/PlaceIdentifier/PlaceIdentifierHolder.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/physics/Collider.h"

#include <algorithm>

namespace Kestrane::GameLogic {

namespace {

// Only an animal that walked out of the zone and is not on its way to a seat (or seated) is caught.
bool IsEscaping(const AnimalFacade& animal)
{
	// The parts differ when absent: without a seat movement the animal counts as having no path
	// and can be caught, but without the zone collision or the zone movement it is ignored.
	const AnimalHandlingPuzzleZoneCollision* zone = animal.HandlingPuzzleZoneCollision();
	const AnimalMovementOutOfPuzzleZone* toSeat = animal.MovementOutOfPuzzleZone();
	const AnimalMovementInPuzzleZone* movement = animal.MovementInPuzzleZone();
	return zone != nullptr && zone->IsOutOfPuzzleZone() && (toSeat == nullptr || !toSeat->HasPath()) &&
		movement != nullptr && !movement->IsDestinationReached() && movement->HasMove();
}

}

void EscapeAnimalStorage::OnTriggerEnter(engine::Collider& other)
{
	AnimalFacade* animal = other.gameObject().TryGetComponent<AnimalFacade>();
	if (animal == nullptr || !IsEscaping(*animal))
		return;
	std::erase_if(_escapedAnimals, [](const auto& ref) { return !ref.Alive(); });
	if (std::any_of(_escapedAnimals.begin(), _escapedAnimals.end(), [&](const auto& ref) { return ref.Get() == animal; }))
		return;
	engine::Log::Info("AddedAnimalTo storage");
	AnimalMovementInPuzzleZone* movement = animal->MovementInPuzzleZone();
	// The place is freed only if this animal occupies it, otherwise another animal's place would
	// be opened. This needs the target, so it must come before the target is cleared below.
	if (engine::Transform* target = movement->Target())
		if (Place* place = target->gameObject().TryGetComponent<Place>(); place != nullptr && place->Occupied() == animal)
			place->SetFree();
	// It waits here: no more walking, and no place it could still think is its own.
	if (AnimalPlaceOccupant* occupant = animal->PlaceOccupant())
		occupant->ForgetPlace();
	movement->StopForSeat();
	movement->SetTarget(nullptr);
	_escapedAnimals.emplace_back(animal);
	// Raised last, so a listener that asks for the animal at once finds it stored and already
	// stopped.
	_onNewAnimalAdded.Raise();
}

AnimalFacade* EscapeAnimalStorage::TryGetAndRemoveAnimalWithIdentifier(const PlaceIdentifier& placeIdentifier)
{
	// Dropping dead references first is what lets the loop use each animal without a null test.
	std::erase_if(_escapedAnimals, [](const auto& ref) { return !ref.Alive(); });
	for (auto it = _escapedAnimals.begin(); it != _escapedAnimals.end(); ++it) {
		AnimalFacade* animal = it->Get();
		const PlaceIdentifierHolder* holder = animal->PlaceIdentifierHolder();
		if (holder != nullptr && PlaceIdentifier::AreIdentifiersEqual(holder->PlaceIdentifier(), placeIdentifier)) {
			// The erase invalidates the iterator, so the animal was fetched before it and the loop
			// is left right after.
			_escapedAnimals.erase(it);
			return animal;
		}
	}
	return nullptr;
}

void EscapeAnimalStorage::ReturnAnimal(AnimalFacade& animal)
{
	// No event is raised here, so a listener that takes an animal and puts it back does not
	// trigger itself again.
	_escapedAnimals.insert(_escapedAnimals.begin(), engine::Ref<AnimalFacade>(&animal));
}

int EscapeAnimalStorage::Count() const
{
	// Dead references may linger until the next catch or request, so they are skipped and not
	// counted.
	return static_cast<int>(std::count_if(_escapedAnimals.begin(), _escapedAnimals.end(), [](const auto& ref) { return ref.Alive(); }));
}

bool EscapeAnimalStorage::Holds(const AnimalFacade& animal) const
{
	return std::any_of(_escapedAnimals.begin(), _escapedAnimals.end(), [&animal](const auto& ref) { return ref.Get() == &animal; });
}

}
