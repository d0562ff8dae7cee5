/*
 * Keeps two lists of animals, those in the zone and those out of it, and announces each change.
 * The factory's creation event puts an animal in the first list and hooks up its own leave, return
 * and destroy events, which then drive the moves between the lists. Handlers update the lists
 * before they raise, so a listener that asks for the count sees the new state. Construct has to
 * run before animals are created, because earlier ones would not be noticed.
 */
#include "gameplay/PuzzleZone.h"

#include "gameplay/Animal/AnimalDestroyer.h"
#include "gameplay/Animal/AnimalFacade.h"
#include "gameplay/Animal/Collision/AnimalHandlingPuzzleZoneCollision.h"
#include "gameplay/Factories/IGameFactory.h"

#include "engine/DiContainer.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

#include <algorithm>

namespace Kestrane::GameLogic {

namespace {

// "Сount" starts with a Cyrillic capital Es, as the designers' log readers expect.
constexpr const char* Count = "\xD0\xA1ount";

// Only live entries match: an animal made later (a barn's, mid-level) may sit at the address of one that
// has already been destroyed and must not be taken for it.
bool Contains(const std::vector<engine::Ref<AnimalFacade>>& list, const AnimalFacade& animal)
{
	return std::any_of(list.begin(), list.end(), [&](const auto& ref) { return ref.Get() == &animal; });
}

// Drops dead entries along with the given animal, so the lists do not pile up stale references.
void Erase(std::vector<engine::Ref<AnimalFacade>>& list, const AnimalFacade& animal)
{
	std::erase_if(list, [&](const auto& ref) { return !ref.Alive() || ref.Get() == &animal; });
}

// Prunes the list it is given before copying out raw pointers; this is why the lists are mutable
// and the const getters can change them. The pointers are for immediate use, as they do not track
// an animal's lifetime.
std::vector<AnimalFacade*> Live(std::vector<engine::Ref<AnimalFacade>>& list)
{
	std::erase_if(list, [](const auto& ref) { return !ref.Alive(); });
	std::vector<AnimalFacade*> live;
	live.reserve(list.size());
	for (const auto& ref : list)
		live.push_back(ref.Get());
	return live;
}

}

void PuzzleZone::Construct(IGameFactory& gameFactory)
{
	// Kept so that OnDestroy can take the subscription off again.
	_gameFactory = &gameFactory;
	_gameFactory->OnAnimalCreated().Add(this, &PuzzleZone::OnAnimalCreated);
}

void PuzzleZone::InjectDependencies(engine::DiContainer& container) { container.Invoke(this, &PuzzleZone::Construct); }

int PuzzleZone::AnimalsInZoneCount() const { return static_cast<int>(Live(_animalsInZone).size()); }

std::vector<AnimalFacade*> PuzzleZone::AnimalInZone() const { return Live(_animalsInZone); }

std::vector<AnimalFacade*> PuzzleZone::AnimalsOutZone() const { return Live(_animalsOutZone); }

void PuzzleZone::OnAnimalCreated(AnimalFacade& animal)
{
	_animalsInZone.emplace_back(&animal);
	_onAnimalAdded.Raise(animal);
	// Both components are optional; an animal without them is still listed.
	if (AnimalDestroyer* destroyer = animal.AnimalDestroyer())
		destroyer->OnDestroyed.Add(this, &PuzzleZone::OnAnimalDestroyed);
	if (AnimalHandlingPuzzleZoneCollision* zone = animal.HandlingPuzzleZoneCollision()) {
		zone->OnPuzzleZoneLeaved.Add(this, &PuzzleZone::OnPuzzleZoneLeaved);
		zone->OnReturnedToPuzzleZone.Add(this, &PuzzleZone::OnReturnedToPuzzleZone);
	}
}

void PuzzleZone::OnPuzzleZoneLeaved(AnimalFacade& animal)
{
	// A repeated leave report stops here, so one departure gives one log line and one event.
	if (Contains(_animalsOutZone, animal))
		return;
	Erase(_animalsInZone, animal);
	// Logged after the erase, so the first of five animals to leave reports 4.
	engine::Log::Info(animal.gameObject().name() + " leave puzzle zone. " + Count + " " + std::to_string(AnimalsInZoneCount()));
	// The subscriptions stay in place, since the return event is what brings the animal back.
	_animalsOutZone.emplace_back(&animal);
	_onAnimalRemoved.Raise(animal);
}

void PuzzleZone::OnReturnedToPuzzleZone(AnimalFacade& animal)
{
	// An animal already listed as inside is not added or announced twice.
	if (Contains(_animalsInZone, animal))
		return;
	Erase(_animalsOutZone, animal);
	engine::Log::Info(animal.gameObject().name() + " return to puzzle zone. " + Count + " " + std::to_string(AnimalsInZoneCount()));
	_animalsInZone.emplace_back(&animal);
	_onAnimalAdded.Raise(animal);
}

void PuzzleZone::OnAnimalDestroyed(AnimalFacade& animal)
{
	Erase(_animalsInZone, animal);
	Unsubscribe(animal);
	engine::Log::Info(animal.gameObject().name() + " Destroyed. " + Count + " " + std::to_string(AnimalsInZoneCount()));
	_onAnimalRemoved.Raise(animal);
}

void PuzzleZone::Unsubscribe(AnimalFacade& animal)
{
	if (AnimalDestroyer* destroyer = animal.AnimalDestroyer())
		destroyer->OnDestroyed.Remove(this, &PuzzleZone::OnAnimalDestroyed);
	if (AnimalHandlingPuzzleZoneCollision* zone = animal.HandlingPuzzleZoneCollision()) {
		zone->OnPuzzleZoneLeaved.Remove(this, &PuzzleZone::OnPuzzleZoneLeaved);
		zone->OnReturnedToPuzzleZone.Remove(this, &PuzzleZone::OnReturnedToPuzzleZone);
	}
}

void PuzzleZone::OnDestroy()
{
	// Null when Construct never ran.
	if (_gameFactory != nullptr)
		_gameFactory->OnAnimalCreated().Remove(this, &PuzzleZone::OnAnimalCreated);
	for (AnimalFacade* animal : Live(_animalsInZone))
		Unsubscribe(*animal);
	// Animals outside still hold handlers of this zone, so both lists must be walked.
	for (AnimalFacade* animal : Live(_animalsOutZone))
		Unsubscribe(*animal);
}

}
