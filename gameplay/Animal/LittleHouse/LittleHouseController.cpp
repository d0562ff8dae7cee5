/*
 * Runs the release cycle of a house: an animal leaving the zone starts the doors, the opened doors
 * create the next animal, and its arrival on the spot closes them again. The steps hand over
 * through _isReleasing, _isCreating and _walkerOut, while _index points at the next identifier.
 * The booster handlers work the other way and take the last released animal back inside. Construct
 * has to run before a removal or an opening is handled, since it supplies the timer and the
 * factory.
 */
#include "gameplay/Animal/LittleHouse/LittleHouseController.h"

#include "gameplay/Animal/AnimalDestroyer.h"
#include "gameplay/Animal/AnimalFacade.h"
#include "gameplay/Animal/Collision/AnimalCollisionHandler.h"
#include "gameplay/Animal/LittleHouse/LittleHouseAnimator.h"
#include "gameplay/Animal/LittleHouse/LittleHouseFreeSpaceChecker.h"
#include "gameplay/Animal/MovementLogic/AnimalMovementInPuzzleZone.h"
#include "gameplay/Boosters/ReturnToInitPointBooster.h"
#include "gameplay/Data/AnimalSpawnData.h"
#include "gameplay/Factories/IGameFactory.h"
#include "gameplay/IPuzzleZone.h"

#include "engine/DiContainer.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Transform.h"

#include <algorithm>
#include <cassert>

namespace Kestrane::GameLogic {

LittleHouseController::LittleHouseController(Parts parts) : _parts(parts) {}

void LittleHouseController::Construct(IPuzzleZone& puzzleZone, IGameFactory& gameFactory, const std::vector<IBooster*>& boosters)
{
	_puzzleZone = &puzzleZone;
	_gameFactory = &gameFactory;
	// Not started, so it counts as completed until the first opening resets it.
	_timerBetweenSpawns = std::make_unique<Infastructure::BetterTimer>(runtime(), TIME_BETWEEN_SPAWNS, 0.0F, false, false);
	_puzzleZone->OnAnimalRemoved().Add(this, &LittleHouseController::OnAnimalRemovedHandler);
	// The cast gives null when the first booster is of another kind; the house then doesn't listen
	// for returns.
	_booster = boosters.empty() ? nullptr : dynamic_cast<ReturnToInitPointBooster*>(boosters.front());
	if (_booster != nullptr)
		_booster->OnBeforeUsed.Add(this, &LittleHouseController::OnBoosterUsedHandler);
}

void LittleHouseController::InjectDependencies(engine::DiContainer& container)
{
	container.Invoke(this, &LittleHouseController::Construct);
}

void LittleHouseController::Awake()
{
	if (_parts.animator != nullptr)
		_parts.animator->OnOpened.Add(this, &LittleHouseController::OnOpenedHandler);
}

void LittleHouseController::Update()
{
	if (_timerBetweenSpawns)
		_timerBetweenSpawns->Tick();
	// A released animal destroyed on its way to the spot must not hold the doors for good.
	if (_isReleasing && _walkerOut && !_walkingAnimal)
		EndRelease();
}

void LittleHouseController::OnDestroy()
{
	if (_puzzleZone != nullptr)
		_puzzleZone->OnAnimalRemoved().Remove(this, &LittleHouseController::OnAnimalRemovedHandler);
	if (_parts.animator != nullptr)
		_parts.animator->OnOpened.Remove(this, &LittleHouseController::OnOpenedHandler);
	if (_booster != nullptr)
		_booster->OnBeforeUsed.Remove(this, &LittleHouseController::OnBoosterUsedHandler);
	// The animals can outlive the house, so its handlers are taken off the walker and off those
	// still on their way back.
	if (AnimalFacade* walking = _walkingAnimal.Get())
		walking->MovementInPuzzleZone()->ReturnedToInitPoint.Remove(this, &LittleHouseController::OnReturnedToInitPointHandler);
	for (const auto& returning : _returningAnimals)
		if (AnimalFacade* animal = returning.Get())
			animal->MovementInPuzzleZone()->ReturnedToInitPoint.Remove(
				this, &LittleHouseController::OnBoosterAnimalBeforeReturnedToInitPointHandler);
}

// Which animal left doesn't matter, its leaving is only the cue to try.
void LittleHouseController::OnAnimalRemovedHandler(AnimalFacade& animal)
{
	(void)animal;
	engine::Log::Info(std::string(ReleaseTriedMessage) + " (" + gameObject().name() + ")");
	int count = 0;
	if (_parts.spaceChecker == nullptr || !_parts.spaceChecker->CheckForFreeSpace(count))
		return;
	// With 3 identifiers and _index at 3 the house is empty and the doors stay shut.
	if (_index >= static_cast<int>(_placeIdentifiers.size()))
		return;
	// A removal that comes too early is dropped, not queued; a later removal tries again.
	if (!_timerBetweenSpawns->IsCompleted() || _isReleasing)
		return;
	_isReleasing = true;
	_isCreating = false;
	if (_parts.animator != nullptr)
		_parts.animator->Open();
	// Counted from the start of the opening: a release that ends after 0.4 s leaves another 0.2 s
	// to wait.
	_timerBetweenSpawns->Reset();
}

void LittleHouseController::OnOpenedHandler()
{
	// Only the opening of the release in progress lets an animal out, and only once.
	if (!_isReleasing || _isCreating || _index >= static_cast<int>(_placeIdentifiers.size()))
		return;
	_isCreating = true;
	const PlaceIdentifier identifier = _placeIdentifiers[static_cast<std::size_t>(_index)];
	// Counted as released before it exists, so OnCountUpdated listeners read the new CountLeft():
	// with 3 identifiers the first release takes it from 3 to 2. Release undoes this if nothing is
	// created.
	++_index;
	OnCountUpdated.Raise();
	Release(identifier).Forget();
}

engine::Task<void> LittleHouseController::Release(PlaceIdentifier identifier)
{
	engine::Ref<LittleHouseController> self(this);
	Data::AnimalSpawnData data;
	data.PlaceIdentifier = identifier;
	data.Positon = _parts.spawnPoint != nullptr ? _parts.spawnPoint->position() : transform().position();
	data.Quaternion = transform().rotation();
	data.IsHiding = false;
	AnimalFacade* animal = co_await _gameFactory->CreateAnimal(data, nullptr);
	// The house can be gone by the time the factory answers, so no member may be touched before
	// this test.
	if (!self)
		co_return;
	if (animal == nullptr) {
		// Nothing came out: the identifier stays inside for the next release.
		--_index;
		OnCountUpdated.Raise();
		EndRelease();
		co_return;
	}
	// The body collider stays off on the way, so the animal bumps into nothing before it reaches the spot.
	if (AnimalCollisionHandler* collision = animal->CollisionHandler())
		collision->SetStopHandleCollisions(true);
	AnimalMovementInPuzzleZone* movement = animal->MovementInPuzzleZone();
	// Set before the walk starts, because MoveToInitPoint reads InitPoint when it is called. The
	// spot is now the animal's start point, so a later return leads here too.
	movement->SetInitPoint(_parts.spaceChecker->Position());
	movement->MoveToInitPoint();
	movement->ReturnedToInitPoint.Add(this, &LittleHouseController::OnReturnedToInitPointHandler);
	_lastAnimal = engine::Ref<AnimalFacade>(animal);
	// Both refs name the same animal, but _walkingAnimal is dropped on arrival while _lastAnimal
	// stays as the one that may be taken back.
	_walkingAnimal = _lastAnimal;
	// An empty _walkingAnimal alone could also mean the animal is still being created; this flag
	// lets Update tell that from a destroyed walker.
	_walkerOut = true;
}

void LittleHouseController::OnReturnedToInitPointHandler(AnimalFacade& animal)
{
	animal.MovementInPuzzleZone()->ReturnedToInitPoint.Remove(this, &LittleHouseController::OnReturnedToInitPointHandler);
	if (AnimalCollisionHandler* collision = animal.CollisionHandler())
		collision->SetStopHandleCollisions(false);
	if (&animal == _walkingAnimal.Get())
		EndRelease();
}

// Ends a release on arrival, after a failed creation and when the walker was destroyed. The timer
// is left running, so the next release may still have to wait.
void LittleHouseController::EndRelease()
{
	_walkingAnimal.Reset();
	_walkerOut = false;
	_isReleasing = false;
	_isCreating = false;
	if (_parts.animator != nullptr)
		_parts.animator->Close();
}

void LittleHouseController::OnBoosterUsedHandler(AnimalFacade& animal)
{
	// The handler must be in place before the animal sets off, as TeleportToInitPoint raises the
	// event within its own call.
	animal.MovementInPuzzleZone()->ReturnedToInitPoint.Add(this, &LittleHouseController::OnBoosterAnimalBeforeReturnedToInitPointHandler);
	_returningAnimals.emplace_back(&animal);
}

void LittleHouseController::OnBoosterAnimalBeforeReturnedToInitPointHandler(AnimalFacade& animal)
{
	animal.MovementInPuzzleZone()->ReturnedToInitPoint.Remove(this, &LittleHouseController::OnBoosterAnimalBeforeReturnedToInitPointHandler);
	// Dead refs are swept out along with the animal that arrived, so those destroyed on the way
	// don't pile up.
	std::erase_if(_returningAnimals, [&animal](const engine::Ref<AnimalFacade>& ref) { return ref.Get() == &animal || !ref; });
	AnimalFacade* last = _lastAnimal.Get();
	// If the returning animal is itself the last one released, there is nobody to make room for.
	if (last == nullptr || last == &animal || _parts.spaceChecker == nullptr)
		return;
	// Only an animal whose start point lies in the box needs this spot; others go home elsewhere
	// and the house keeps its count.
	if (!_parts.spaceChecker->IsPositionHouseCheckSpace(animal.MovementInPuzzleZone()->InitPoint) || !CanTakeBack(*last))
		return;
	// The returned animal takes the spot back: the one released last goes inside again and comes out later.
	if (AnimalDestroyer* destroyer = last->AnimalDestroyer())
		destroyer->Destroy();
	else
		runtime().Destroy(last->gameObject());
	// With _index at 2 the last released identifier is number 1; stepping back to 1 makes it the
	// next to come out.
	--_index;
	OnCountUpdated.Raise();
}

// An animal may go back inside only while it stands idle on the spot: its release is over, it is
// still in the zone, no move is current, and its position lies in the box. One that has been sent
// on its way already has a move and is left alone.
bool LittleHouseController::CanTakeBack(AnimalFacade& animal) const
{
	if (&animal == _walkingAnimal.Get())
		return false;
	const auto inZone = _puzzleZone->AnimalInZone();
	if (std::find(inZone.begin(), inZone.end(), &animal) == inZone.end())
		return false;
	const AnimalMovementInPuzzleZone* movement = animal.MovementInPuzzleZone();
	if (movement == nullptr || movement->HasMove() || !movement->IsOnInitPosition())
		return false;
	return _parts.spaceChecker->IsPositionHouseCheckSpace(animal.transform().position());
}

}
