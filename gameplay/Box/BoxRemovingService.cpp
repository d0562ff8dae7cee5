/*
 * Looks again at the hidden animals whenever the placer reports an occupied place or the puzzle
 * zone reports a removed animal. Both events lead to the same pass over the whole zone, and their
 * arguments are not used. Construct has to supply the collaborators before Initialize subscribes,
 * and Dispose takes the subscriptions back.
 */
#include "gameplay/Box/BoxRemovingService.h"

#include "gameplay/Animal/AnimalFacade.h"
#include "gameplay/Animal/Hider/AnimalHider.h"
#include "gameplay/Animal/Placing/IPlacer.h"
#include "gameplay/Animal/Utils/IAnimalIsFreeChecking.h"
#include "gameplay/IPuzzleZone.h"

#include <cassert>

namespace Kestrane::GameLogic {

void BoxRemovingService::Construct(IPlacer& placer, IAnimalIsFreeChecking& animalIsFreeChecking, IPuzzleZone& puzzleZone)
{
	_placer = &placer;
	_animalIsFreeChecking = &animalIsFreeChecking;
	_puzzleZone = &puzzleZone;
}

void BoxRemovingService::InjectDependencies(engine::DiContainer& container)
{
	container.Invoke(this, &BoxRemovingService::Construct);
}

void BoxRemovingService::Initialize()
{
	assert(_placer != nullptr && _puzzleZone != nullptr && "BoxRemovingService is injected before its initialise step");
	// A second Initialize would otherwise add both handlers again and run the pass twice for each
	// event.
	if (_subscribed)
		return;
	// The handler name is overloaded, so the cast selects the version whose parameter fits the
	// event; Dispose must name the same one to remove it.
	_placer->PlacesOccupiedReady().Add(this, static_cast<void (BoxRemovingService::*)(Place&)>(&BoxRemovingService::OnAnimalRemovedHandler));
	_puzzleZone->OnAnimalRemoved().Add(
		this, static_cast<void (BoxRemovingService::*)(AnimalFacade&)>(&BoxRemovingService::OnAnimalRemovedHandler));
	_subscribed = true;
}

void BoxRemovingService::Dispose()
{
	// This also covers a Dispose with no Initialize before it, when the pointers may still be
	// null.
	if (!_subscribed)
		return;
	_placer->PlacesOccupiedReady().Remove(
		this, static_cast<void (BoxRemovingService::*)(Place&)>(&BoxRemovingService::OnAnimalRemovedHandler));
	_puzzleZone->OnAnimalRemoved().Remove(
		this, static_cast<void (BoxRemovingService::*)(AnimalFacade&)>(&BoxRemovingService::OnAnimalRemovedHandler));
	_subscribed = false;
}

void BoxRemovingService::OnAnimalRemovedHandler(Place& place)
{
	(void)place;
	GetRidOfBoxes();
}

void BoxRemovingService::OnAnimalRemovedHandler(AnimalFacade& animal)
{
	(void)animal;
	GetRidOfBoxes();
}

void BoxRemovingService::GetRidOfBoxes()
{
	// The hiding flag comes first: only hidden animals cost ray casts.
	for (AnimalFacade* animal : _puzzleZone->AnimalInZone()) {
		AnimalHider* hider = animal->Hider();
		// The collision handler is tested here because the check below takes it by reference.
		if (hider == nullptr || !hider->IsHiding() || animal->CollisionHandler() == nullptr)
			continue;
		if (_animalIsFreeChecking->CheckIsAnimalFree(*animal->CollisionHandler()))
			hider->GetRidOfBox();
	}
}

}
