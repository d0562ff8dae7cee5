#pragma once
#include "tests/game/LevelPlayRig.h"

#include "gameplay/Animal/AnimalClickHandler.h"
#include "gameplay/Animal/Collision/AnimalCollisionHandler.h"
#include "gameplay/Animal/Hider/AnimalHider.h"
#include "gameplay/Animal/MovementLogic/AnimalMovementInPuzzleZone.h"
#include "gameplay/Animal/MovementLogic/AnimalMovementOutOfPuzzleZone.h"
#include "gameplay/Animal/Placing/IPlacer.h"
#include "gameplay/Animal/Placing/Place.h"
#include "gameplay/Animal/Utils/IAnimalIsFreeChecking.h"
#include "gameplay/Bus/BusFacade.h"
#include "gameplay/Bus/BusMovement.h"
#include "gameplay/Bus/BusQueue/Interfaces/IBusQueue.h"
#include "gameplay/IPuzzleZone.h"
#include "framework/Infrastracture/ILevelIndexChanger.h"

#include <algorithm>
#include <string>
#include <vector>

namespace LevelPlay {

/// What the search found for one level.
struct Verdict {
	bool won = false;
	int taps = 0;
	int replays = 0;
	double seconds = 0.0;
	int tightest = 99;
	/// Animals a player could tap when the level has settled at its start.
	int freeAtStart = 0;
	/// Boosters the winning line used; the search taps animals only.
	int boosters = 0;
};

/// Searches for taps that win a level in the real level scene: at each moment it taps an animal whose way
/// is free, those of the boarding bus's identity first; when a line of play ends in the revive check it
/// replays the level from its start and tries the next animal at the latest choice that has one left.
class Solver final {
public:
	explicit Solver(Rig& game) : _game(game) {}

	Verdict Solve(int levelIndex, int maxReplays = 60)
	{
		Verdict verdict;
		std::vector<int> choices;
		std::vector<int> counts;
		for (verdict.replays = 0; verdict.replays <= maxReplays; ++verdict.replays) {
			Verdict line;
			const Outcome outcome = Play(levelIndex, choices, counts, line);
			if (outcome == Outcome::Won) {
				line.won = true;
				line.replays = verdict.replays;
				return line;
			}
			// The next untried choice, from the latest decision backwards.
			while (!choices.empty() && choices.back() + 1 >= counts.back()) {
				choices.pop_back();
				counts.pop_back();
			}
			verdict.freeAtStart = line.freeAtStart;
			if (choices.empty())
				return verdict;
			++choices.back();
		}
		return verdict;
	}

	engine::DiContainer& Scene() const { return *_game.runtime->scenes().TryGetSceneContainer(); }

	static Kestrane::GameLogic::AnimalFacade* Free(const std::vector<Kestrane::GameLogic::AnimalFacade*>& animals, int pick)
	{
		return pick < static_cast<int>(animals.size()) ? animals[static_cast<std::size_t>(pick)] : nullptr;
	}

	// The animals a player could usefully tap now, those the boarding bus takes first.
	std::vector<Kestrane::GameLogic::AnimalFacade*> Candidates() const
	{
		using namespace Kestrane::GameLogic;
		auto& checking = Scene().Resolve<IAnimalIsFreeChecking>();
		std::vector<AnimalFacade*> free;
		for (AnimalFacade* animal : Scene().Resolve<IPuzzleZone>().AnimalInZone()) {
			// A belt keeps the animals out of its window inactive: out of sight and out of a finger's reach.
			const bool hidden = !animal->gameObject().activeInHierarchy() || (animal->Hider() != nullptr && animal->Hider()->IsHiding());
			if (hidden || !animal->MovementInPuzzleZone()->IsOnInitPosition() || !animal->ClickHandler()->isEnabled())
				continue;
			if (checking.CheckIsAnimalFree(*animal->CollisionHandler()))
				free.push_back(animal);
		}
		const BusFacade* bus = Scene().Resolve<IBusQueue>().CurrentBus();
		auto wanted = [bus](const AnimalFacade* animal) {
			return bus != nullptr && PlaceIdentifier::AreIdentifiersEqual(animal->PlaceIdentifierHolder()->PlaceIdentifier(),
				bus->PlaceIdentifierHolder()->PlaceIdentifier());
		};
		std::stable_sort(free.begin(), free.end(), [&](const AnimalFacade* a, const AnimalFacade* b) { return wanted(a) && !wanted(b); });
		return free;
	}

	/// Whether the animal walks, in the pen or out of it.
	[[nodiscard]] static bool MovingAnimal(const Kestrane::GameLogic::AnimalFacade& animal)
	{
		const auto* inZone = animal.MovementInPuzzleZone();
		return (inZone->HasMove() && !inZone->IsDestinationReached()) || animal.MovementOutOfPuzzleZone()->HasPath();
	}

	/// Whether an animal walks or a bus drives.
	[[nodiscard]] bool Moving() const
	{
		using namespace Kestrane::GameLogic;
		for (AnimalFacade* animal : _game.Animals())
			if (MovingAnimal(*animal))
				return true;
		for (BusFacade* bus : _game.runtime->FindObjectsOfType<BusFacade>())
			if (bus->Movement()->IsMoving())
				return true;
		return false;
	}

	/// Loads the level of the 0-based index from its start and lets it settle.
	void Start(int levelIndex)
	{
		auto& index = _game.runtime->projectContainer().Resolve<Kestrane::Infastructure::ILevelIndexChanger>();
		index.UpdateLevel(levelIndex - index.Level());
		_game.runtime->scenes().LoadNow("GameScene");
		_game.runtime->RunFor(2.0F);
		Settle();
	}

private:
	enum class Outcome { Won, Lost };

	// Runs until nothing has moved for half a second, or the level ended.
	void Settle()
	{
		int quiet = 0;
		for (int frame = 0; frame < 60 * 40 && quiet < 30; ++frame) {
			_game.runtime->Frame(1.0F / 60.0F);
			const auto state = _game.State()->State();
			if (state != Kestrane::GameLogic::LevelState::Going)
				return;
			quiet = Moving() ? 0 : quiet + 1;
		}
	}

	Outcome Play(int levelIndex, std::vector<int>& choices, std::vector<int>& counts, Verdict& line)
	{
		using namespace Kestrane::GameLogic;
		const double start = _game.runtime->time().time();
		Start(levelIndex);
		for (std::size_t decision = 0;; ++decision) {
			const LevelState state = _game.State()->State();
			if (state == LevelState::Win) {
				line.seconds = _game.runtime->time().time() - start;
				return Outcome::Won;
			}
			if (state != LevelState::Going)
				return Outcome::Lost;
			const auto candidates = Candidates();
			if (decision == 0)
				line.freeAtStart = static_cast<int>(candidates.size());
			if (candidates.empty())
				return Outcome::Lost;
			if (decision >= choices.size()) {
				choices.push_back(0);
				counts.push_back(static_cast<int>(candidates.size()));
			}
			AnimalFacade* animal = Free(candidates, choices[decision]);
			if (animal == nullptr)
				return Outcome::Lost;
			int free = 0;
			for (Place* place : Scene().Resolve<IPlacer>().GetPlacesWithAnimals())
				(void)place, ++free;
			line.tightest = std::min(line.tightest, Scene().Resolve<IPlacer>().OpenPlacesCount() - free);
			animal->ClickHandler()->OnClick();
			++line.taps;
			Settle();
		}
	}

	Rig& _game;
};

}
