/*
 * Keeps a conveyor belt's ring of animals in step with the puzzle zone, the saucer and the return
 * booster by reacting to their events. Fill creates the animals one after another and hands them
 * to the belt. After that, handlers record which animals are walking out, which have bumped, and
 * whether the saucer is busy. They change that state first and then call UpdateRunning, the one
 * place that runs or stops the belt. Construct must come before Start, because Fill uses the
 * injected factory, and OnDestroy walks the kept lists of animals to unsubscribe from them.
 */
#include "gameplay/Conveyer/ConveyerController.h"

#include "gameplay/Animal/AnimalFacade.h"
#include "gameplay/Animal/AnimalPlaceOccupant.h"
#include "gameplay/Animal/Collision/AnimalHandlingAnimalCollision.h"
#include "gameplay/Animal/MovementLogic/AnimalMovementInPuzzleZone.h"
#include "gameplay/Boosters/ReturnToInitPointBooster.h"
#include "gameplay/Bubble/AnimalBubble.h"
#include "gameplay/Conveyer/ConveyerBeltMovement.h"
#include "gameplay/Data/AnimalSpawnData.h"
#include "gameplay/Factories/IGameFactory.h"
#include "gameplay/IPuzzleZone.h"
#include "gameplay/UFO/IUFOController.h"
#include "framework/Infrastracture/Pools/ParticleEffect.h"

#include "engine/DiContainer.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/render/ParticleSystem.h"

#include <algorithm>

namespace Kestrane::GameLogic {

namespace {

// Compares by address, so an entry whose animal is gone yields null and matches no live animal.
bool Has(const std::vector<engine::Ref<AnimalFacade>>& list, const AnimalFacade& animal)
{
	return std::any_of(list.begin(), list.end(), [&animal](const auto& ref) { return ref.Get() == &animal; });
}

// Drops dead entries along with the given animal, so each call also tidies the list.
void Erase(std::vector<engine::Ref<AnimalFacade>>& list, const AnimalFacade& animal)
{
	std::erase_if(list, [&animal](const auto& ref) { return !ref || ref.Get() == &animal; });
}

}

ConveyerController::ConveyerController(ConveyerBeltMovement* conveyerBelt) : _conveyerBelt(conveyerBelt) {}

void ConveyerController::Construct(
	IGameFactory& gameFactory, IUFOController& uFOController, IPuzzleZone& puzzleZone, const std::vector<IBooster*>& boosters)
{
	_gameFactory = &gameFactory;
	_uFOController = &uFOController;
	_puzzleZone = &puzzleZone;
	// The cast gives null when the first booster is of another type; slots are then still
	// recorded, but nothing asks for them back.
	_booster = boosters.empty() ? nullptr : dynamic_cast<ReturnToInitPointBooster*>(boosters.front());
	if (_booster != nullptr)
		_booster->OnBeforeUsed.Add(this, &ConveyerController::OnBeforeUsedHandler);
	_uFOController->OnAnimalChosen().Add(this, &ConveyerController::OnUFOAnimalChosen);
	_puzzleZone->OnAnimalAdded().Add(this, &ConveyerController::OnAnimalAddedHandler);
	_puzzleZone->OnAnimalRemoved().Add(this, &ConveyerController::OnAnimalRemovedHandler);
}

void ConveyerController::InjectDependencies(engine::DiContainer& container)
{
	container.Invoke(this, &ConveyerController::Construct);
}

int ConveyerController::LeftAnimals() const
{
	const ConveyerBeltMovement* belt = _conveyerBelt.Get();
	return belt != nullptr ? belt->GetLeftAnimals() : 0;
}

// OnAnimalAdded reports only later arrivals, so animals already in the zone are subscribed here.
// One that was also reported since Construct is not subscribed twice, because
// SubscribeStartMovement removes before it adds.
void ConveyerController::Start()
{
	Fill().Forget();
	if (_puzzleZone != nullptr)
		for (AnimalFacade* animal : _puzzleZone->AnimalInZone())
			SubscribeStartMovement(*animal);
}

engine::Task<void> ConveyerController::Fill()
{
	// The coroutine can outlive this component while it waits for the factory, so a weak handle
	// tells whether members may still be touched.
	engine::Ref<ConveyerController> self(this);
	// Iterates over a copy, because SetPlaceIdentifiers may replace _animals while the loop is
	// suspended.
	const std::vector<PlaceIdentifier> identifiers = _animals;
	for (const PlaceIdentifier& identifier : identifiers) {
		ConveyerBeltMovement* belt = _conveyerBelt.Get();
		if (belt == nullptr)
			co_return;
		Data::AnimalSpawnData data;
		data.PlaceIdentifier = identifier;
		data.Positon = belt->StartPosition();
		data.Quaternion = transform().rotation();
		data.IsHiding = false;
		AnimalFacade* animal = co_await _gameFactory->CreateAnimal(data, nullptr);
		if (!self)
			co_return;
		// The belt may have gone during the wait, so the pointer fetched before it is not reused.
		// An animal that could not be created is passed over and the rest still follow.
		belt = _conveyerBelt.Get();
		if (animal == nullptr || belt == nullptr)
			continue;
		if (AnimalHandlingAnimalCollision* collision = animal->HandlingAnimalCollision())
			collision->SwitchOffCollisionWithAnimalInZone();
		if (AnimalPlaceOccupant* occupant = animal->PlaceOccupant()) {
			occupant->OnOccupationFailedAndMoved.Add(this, &ConveyerController::OnOccupationFailedAndMovedHandler);
			occupant->OnOccupationFailedAndStopped.Add(this, &ConveyerController::OnOccupationFailedAndStoppedHandler);
			occupant->OnOccupationSuccessed.Add(this, &ConveyerController::OnOccupationSuccessedHandler);
		}
		_created.emplace_back(animal);
		BlockEffects(*animal);
		animal->gameObject().SetActive(false);
		belt->Add(*animal);
	}
	// Set before UpdateRunning, which does nothing until the belt is filled. Walks or saucer trips
	// that began during filling are already recorded, so they take effect here. The count is
	// raised once, for the full belt, not per animal.
	_isFilled = true;
	UpdateRunning();
	OnCountUpdated.Raise();
}

void ConveyerController::Update()
{
	// Walkers and bumped animals that were destroyed hold the belt no longer.
	const std::size_t holds = _movingAnimals.size() + _bumpedAnimals.size();
	std::erase_if(_movingAnimals, [](const auto& ref) { return !ref; });
	std::erase_if(_bumpedAnimals, [](const auto& ref) { return !ref; });
	// Both passes can only shrink their lists, so comparing the summed size is enough to notice a
	// loss. Without this a destroyed walker would leave _movingAnimals non-empty and the belt
	// stopped.
	if (_movingAnimals.size() + _bumpedAnimals.size() != holds)
		UpdateRunning();
}

void ConveyerController::OnDestroy()
{
	if (_booster != nullptr)
		_booster->OnBeforeUsed.Remove(this, &ConveyerController::OnBeforeUsedHandler);
	if (_uFOController != nullptr) {
		_uFOController->OnAnimalChosen().Remove(this, &ConveyerController::OnUFOAnimalChosen);
		_uFOController->OnAnimalPlaced().Remove(this, &ConveyerController::OnUFOAnimalPlaced);
	}
	if (_puzzleZone != nullptr) {
		_puzzleZone->OnAnimalAdded().Remove(this, &ConveyerController::OnAnimalAddedHandler);
		_puzzleZone->OnAnimalRemoved().Remove(this, &ConveyerController::OnAnimalRemovedHandler);
	}
	// Animals outlive this component in the zone, so handlers left on them would call into a
	// destroyed object. Entries already destroyed give null and are passed over.
	for (const auto& ref : _watched)
		if (AnimalFacade* animal = ref.Get()) {
			if (AnimalPlaceOccupant* occupant = animal->PlaceOccupant())
				occupant->OnOccupationSuccessed.Remove(this, &ConveyerController::AnimalStartMovement);
			if (AnimalMovementInPuzzleZone* movement = animal->MovementInPuzzleZone()) {
				movement->ReturnedToInitPoint.Remove(this, &ConveyerController::OnWalkerReturnedHandler);
				movement->ReturnedToInitPoint.Remove(this, &ConveyerController::OnReturnedToInitPointHandler);
			}
		}
	for (const auto& ref : _created)
		if (AnimalFacade* animal = ref.Get())
			if (AnimalPlaceOccupant* occupant = animal->PlaceOccupant()) {
				occupant->OnOccupationFailedAndMoved.Remove(this, &ConveyerController::OnOccupationFailedAndMovedHandler);
				occupant->OnOccupationFailedAndStopped.Remove(this, &ConveyerController::OnOccupationFailedAndStoppedHandler);
				occupant->OnOccupationSuccessed.Remove(this, &ConveyerController::OnOccupationSuccessedHandler);
			}
}

void ConveyerController::OnAnimalAddedHandler(AnimalFacade& animal) { SubscribeStartMovement(animal); }

// Can be called repeatedly for one animal: removing first leaves a single subscription, and
// _watched gets a single entry for OnDestroy to undo.
void ConveyerController::SubscribeStartMovement(AnimalFacade& animal)
{
	AnimalPlaceOccupant* occupant = animal.PlaceOccupant();
	if (occupant == nullptr)
		return;
	occupant->OnOccupationSuccessed.Remove(this, &ConveyerController::AnimalStartMovement);
	occupant->OnOccupationSuccessed.Add(this, &ConveyerController::AnimalStartMovement);
	if (!Has(_watched, animal))
		_watched.emplace_back(&animal);
}

// Starts a hold for a zone animal whose way out is free. A repeated report adds no second entry,
// so one EndWalk is enough to clear it.
void ConveyerController::AnimalStartMovement(AnimalFacade& animal)
{
	if (!Has(_movingAnimals, animal))
		_movingAnimals.emplace_back(&animal);
	// Turned back before the border (a return to its start point) ends its walk as well as leaving does.
	if (AnimalMovementInPuzzleZone* movement = animal.MovementInPuzzleZone()) {
		movement->ReturnedToInitPoint.Remove(this, &ConveyerController::OnWalkerReturnedHandler);
		movement->ReturnedToInitPoint.Add(this, &ConveyerController::OnWalkerReturnedHandler);
	}
	UpdateRunning();
}

void ConveyerController::OnAnimalRemovedHandler(AnimalFacade& animal) { EndWalk(animal); }

void ConveyerController::OnWalkerReturnedHandler(AnimalFacade& animal) { EndWalk(animal); }

// Shared end of a walk, reached by leaving the zone or by returning to the start point. Whichever
// comes first clears the entry; a later call finds none and leaves the belt alone.
void ConveyerController::EndWalk(AnimalFacade& animal)
{
	if (AnimalMovementInPuzzleZone* movement = animal.MovementInPuzzleZone())
		movement->ReturnedToInitPoint.Remove(this, &ConveyerController::OnWalkerReturnedHandler);
	if (!Has(_movingAnimals, animal))
		return;
	Erase(_movingAnimals, animal);
	UpdateRunning();
}

bool ConveyerController::IsBeltAnimal(const AnimalFacade& animal) const { return Has(_created, animal); }

// Returns true only if the animal was on the belt, which lets callers tell belt animals from zone
// animals. The slot is recorded on the first departure: an animal that leaves slot 3, is put back
// and leaves again still has one entry, with 3.
bool ConveyerController::TakeOffBelt(AnimalFacade& animal)
{
	ConveyerBeltMovement* belt = _conveyerBelt.Get();
	if (belt == nullptr)
		return false;
	const int slot = belt->Remove(animal);
	if (slot < 0)
		return false;
	const bool recorded = std::any_of(
		_deletedAnimals.begin(), _deletedAnimals.end(), [&animal](const auto& entry) { return entry.first.Get() == &animal; });
	if (!recorded)
		_deletedAnimals.emplace_back(engine::Ref<AnimalFacade>(&animal), slot);
	OnCountUpdated.Raise();
	return true;
}

void ConveyerController::OnOccupationSuccessedHandler(AnimalFacade& animal)
{
	TakeOffBelt(animal);
	UnblockEffects(animal);
}

// A failed try without movement changes nothing here: the animal keeps its slot, its effects stay
// blocked and the belt is not held.
void ConveyerController::OnOccupationFailedAndStoppedHandler(AnimalFacade& animal) { (void)animal; }

// The animal leaves its place for a moment but keeps its slot. It enters _bumpedAnimals before
// UpdateRunning, which reads that list, and its effects are on until OnReturnedToInitPointHandler
// blocks them again.
void ConveyerController::OnOccupationFailedAndMovedHandler(AnimalFacade& animal)
{
	if (ConveyerBeltMovement* belt = _conveyerBelt.Get())
		belt->Hold(animal);
	if (!Has(_bumpedAnimals, animal))
		_bumpedAnimals.emplace_back(&animal);
	UpdateRunning();
	if (AnimalMovementInPuzzleZone* movement = animal.MovementInPuzzleZone()) {
		movement->ReturnedToInitPoint.Remove(this, &ConveyerController::OnReturnedToInitPointHandler);
		movement->ReturnedToInitPoint.Add(this, &ConveyerController::OnReturnedToInitPointHandler);
	}
	UnblockEffects(animal);
}

void ConveyerController::OnReturnedToInitPointHandler(AnimalFacade& animal)
{
	if (AnimalMovementInPuzzleZone* movement = animal.MovementInPuzzleZone())
		movement->ReturnedToInitPoint.Remove(this, &ConveyerController::OnReturnedToInitPointHandler);
	BlockEffects(animal);
	// Released before UpdateRunning, so the belt does not restart while it still holds this
	// animal.
	if (ConveyerBeltMovement* belt = _conveyerBelt.Get())
		belt->Release(animal);
	Erase(_bumpedAnimals, animal);
	UpdateRunning();
}

// Removing before adding leaves one subscription even when a second choice comes before the first
// set-down.
void ConveyerController::OnUFOAnimalChosen()
{
	// Subscribed once per choice, for the set-down that ends it.
	_uFOController->OnAnimalPlaced().Remove(this, &ConveyerController::OnUFOAnimalPlaced);
	_uFOController->OnAnimalPlaced().Add(this, &ConveyerController::OnUFOAnimalPlaced);
	OnAnimalChosenHandler(_uFOController->PickedAnimal());
}

void ConveyerController::OnUFOAnimalPlaced()
{
	_uFOController->OnAnimalPlaced().Remove(this, &ConveyerController::OnUFOAnimalPlaced);
	OnAnimalPlacedHandler(_uFOController->PickedAnimal());
}

void ConveyerController::OnAnimalChosenHandler(AnimalFacade* chosen)
{
	// The belt waits for every saucer trip, also for a zone animal or an unknown one; only a belt
	// animal is held in its slot as well.
	_saucerBusy = true;
	if (ConveyerBeltMovement* belt = _conveyerBelt.Get(); belt != nullptr && chosen != nullptr && belt->Contains(*chosen))
		belt->Hold(*chosen);
	UpdateRunning();
}

void ConveyerController::OnAnimalPlacedHandler(AnimalFacade* picked)
{
	// For a zone animal TakeOffBelt returns false, so its effects are left as they are. The belt
	// is freed only after the animal has been taken off.
	if (picked != nullptr && TakeOffBelt(*picked))
		UnblockEffects(*picked);
	_saucerBusy = false;
	UpdateRunning();
}

void ConveyerController::OnBeforeUsedHandler(AnimalFacade& animal)
{
	const auto entry = std::find_if(
		_deletedAnimals.begin(), _deletedAnimals.end(), [&animal](const auto& item) { return item.first.Get() == &animal; });
	ConveyerBeltMovement* belt = _conveyerBelt.Get();
	// Contains guards against a second insertion: the slot record stays after use, so finding an
	// entry does not prove that the animal is off the belt.
	if (entry == _deletedAnimals.end() || belt == nullptr || belt->Contains(animal))
		return;
	BlockEffects(animal);
	belt->Insert(entry->second, animal);
	OnCountUpdated.Raise();
}

// Works out the state anew from all the holds instead of counting stops and starts. With two
// walkers, the first to leave still leaves one entry and the belt stays stopped; the second
// empties the list and it runs, unless a bump or the saucer holds it. Run and Stop are called only
// on a change.
void ConveyerController::UpdateRunning()
{
	ConveyerBeltMovement* belt = _conveyerBelt.Get();
	if (belt == nullptr || !_isFilled)
		return;
	const bool held = !_movingAnimals.empty() || !_bumpedAnimals.empty() || _saucerBusy;
	if (held && belt->isWorking())
		belt->Stop();
	else if (!held && !belt->isWorking())
		belt->Run();
}

// An animal may lack a bubble or a trail; each is handled on its own. UnblockEffects is the exact
// reverse, so the two must cover the same effects.
void ConveyerController::BlockEffects(AnimalFacade& animal)
{
	if (AnimalBubble* bubble = animal.AnimalBubble())
		bubble->Block();
	if (Infastructure::ParticleEffect* trail = animal.TrailEffect())
		trail->gameObject().SetActive(false);
}

void ConveyerController::UnblockEffects(AnimalFacade& animal)
{
	if (AnimalBubble* bubble = animal.AnimalBubble())
		bubble->UnBlock();
	if (Infastructure::ParticleEffect* trail = animal.TrailEffect())
		trail->gameObject().SetActive(true);
}

}
