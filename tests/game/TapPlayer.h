#pragma once
#include "tests/game/LevelPlayRig.h"

#include "gameplay/Animal/AnimalClickHandler.h"
#include "gameplay/Animal/AnimalFacade.h"
#include "gameplay/Animal/AnimalPlaceOccupant.h"
#include "gameplay/Animal/Hider/AnimalHider.h"
#include "gameplay/Animal/MovementLogic/AnimalMovementInPuzzleZone.h"
#include "gameplay/Animal/Placing/IPlacer.h"
#include "gameplay/Animal/Utils/IAnimalIsFreeChecking.h"
#include "gameplay/Bus/BusFacade.h"
#include "gameplay/Bus/BusQueue/Interfaces/IBusQueue.h"
#include "gameplay/IPuzzleZone.h"
#include "gameplay/PlaceIdentifier/PlaceIdentifierHolder.h"

#include <algorithm>
#include <string>
#include <vector>

namespace LevelPlay {

/// A first launch that goes straight to the level of the given 0-based index.
inline void StoreFirstLaunchAtLevel(const BootTest::TempDataDir& dir, int index)
{
	dir.StoreProgress(R"({"HealthData":{"Count":5,"LastCloseTime":"2025-03-01T18:00:00+02:00","RemainingTimeForNextHeart":1800.0},)"
					  R"("IsFirstLoad":true,"IsAcceptedGDPR":false,"Level":)" +
		std::to_string(index) + "}");
}

/// Plays the running level with a finger through the camera, as a patient player would: it taps an animal
/// that a player could tap with a free way ahead, preferring one of the boarding bus's kind, and lets the
/// level run a moment between taps. It never replays (the level checker's Solver searches).
class TapPlayer final {
public:
	explicit TapPlayer(Rig& game) : _game(game) {}

	/// Taps until the level is won (true), lost or out of time (false).
	bool PlayToWin(float maxSeconds = 300.0F)
	{
		using Kestrane::GameLogic::LevelState;
		const int rounds = static_cast<int>(maxSeconds / RoundSeconds);
		for (int round = 0; round < rounds; ++round) {
			auto* state = _game.State();
			if (state != nullptr && state->State() == LevelState::Win)
				return true;
			if (state != nullptr && (state->State() == LevelState::Lose || state->State() == LevelState::TryRevive))
				return false;
			TapOne();
			_game.runtime->RunFor(RoundSeconds);
		}
		return false;
	}

	/// Whether a player could tap the animal now and it would walk off.
	[[nodiscard]] bool CanTap(Kestrane::GameLogic::AnimalFacade& animal) const
	{
		auto& scope = *_game.runtime->scenes().TryGetSceneContainer();
		auto& freeWay = scope.Resolve<Kestrane::GameLogic::IAnimalIsFreeChecking>();
		const auto zone = scope.Resolve<Kestrane::GameLogic::IPuzzleZone>().AnimalInZone();
		if (!animal.gameObject().activeInHierarchy() || std::find(zone.begin(), zone.end(), &animal) == zone.end())
			return false;
		if (animal.Hider() != nullptr && animal.Hider()->IsHiding())
			return false;
		const auto* click = animal.ClickHandler();
		if (click == nullptr || !click->isEnabled() || click->StopHandleClick())
			return false;
		const auto* movement = animal.MovementInPuzzleZone();
		if (movement == nullptr || movement->HasMove() || !movement->IsOnInitPosition() || animal.PlaceOccupant()->place() != nullptr)
			return false;
		return animal.CollisionHandler() != nullptr && freeWay.CheckIsAnimalFree(*animal.CollisionHandler());
	}

	/// Taps the animal the player would choose now; false when there is none.
	bool TapOne()
	{
		auto* animal = Pick();
		if (animal == nullptr)
			return false;
		taps.push_back(animal->gameObject().name());
		return _game.Tap(taps.back());
	}

	std::vector<std::string> taps;

private:
	static constexpr float RoundSeconds = 0.4F;

	Kestrane::GameLogic::AnimalFacade* Pick() const
	{
		auto& scope = *_game.runtime->scenes().TryGetSceneContainer();
		auto& placer = scope.Resolve<Kestrane::GameLogic::IPlacer>();
		const int freePlaces = placer.FreePlacesCount();
		if (placer.GetFreePlace() == nullptr)
			return nullptr;
		std::string boarding;
		if (auto* bus = scope.Resolve<Kestrane::GameLogic::IBusQueue>().CurrentBus(); bus != nullptr && bus->PlaceIdentifierHolder() != nullptr)
			boarding = bus->PlaceIdentifierHolder()->PlaceIdentifier().ToString();
		Kestrane::GameLogic::AnimalFacade* fallback = nullptr;
		for (auto* animal : _game.Animals()) {
			if (!CanTap(*animal))
				continue;
			if (animal->PlaceIdentifierHolder()->PlaceIdentifier().ToString() == boarding)
				return animal;
			if (fallback == nullptr)
				fallback = animal;
		}
		// Another kind parks on a place; the last free place is kept for the boarding kind.
		return freePlaces >= 2 ? fallback : nullptr;
	}

	Rig& _game;
};

}
