#include "tests/game/LevelSolver.h"

#include "gameplay/Data/LevelDataLoader.h"
#include "content/Templates/BusTemplates.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>

// The second pass of the level checker: every level of the shipped list played by random taps on animals a
// player could tap, with fixed seeds, while the level's invariants are checked at every frame.
// FARM_RANDOM_TRACE=1 prints every tap with its frame; FARM_RANDOM_LEVEL=N plays only the level of that number.

namespace {

using BootTest::TempDataDir;
using LevelPlay::Rig;
using LevelPlay::Solver;
using namespace Kestrane::GameLogic;

// Where an animal is, as far as the frame shows it; at most one of the first three may hold.
enum class Where { Hidden, InThePen, OnAPlace, OnTheWay };

const char* Name(Where where)
{
	switch (where) {
	case Where::Hidden: return "hidden";
	case Where::InThePen: return "standing in the pen";
	case Where::OnAPlace: return "on a place";
	case Where::OnTheWay: return "on the way";
	}
	return "?";
}

class Invariants final {
public:
	explicit Invariants(Rig& game, Solver& solver) : _game(game), _solver(solver) {}

	/// Checks the frame; an empty result when it holds.
	std::string Check()
	{
		const auto zone = _solver.Scene().Resolve<IPuzzleZone>().AnimalInZone();
		const std::set<AnimalFacade*> inZone(zone.begin(), zone.end());
		const auto places = _game.runtime->FindObjectsOfType<Place>();
		std::map<Place*, int> standing;
		std::map<std::string, Where> now;
		std::set<AnimalFacade*> claimed;
		for (Place* place : places)
			if (AnimalFacade* occupant = place->Occupied(); occupant != nullptr && !claimed.insert(occupant).second)
				return occupant->gameObject().name() + " is the occupant of two places";
		for (AnimalFacade* animal : _game.Animals()) {
			const std::string name = animal->gameObject().name();
			const bool hidden = !animal->gameObject().activeInHierarchy() || (animal->Hider() != nullptr && animal->Hider()->IsHiding());
			const bool inPen = !hidden && inZone.count(animal) != 0 && animal->MovementInPuzzleZone()->IsOnInitPosition();
			Place* at = nullptr;
			if (!_solver.MovingAnimal(*animal))
				for (Place* place : places)
					if (glm::distance(place->transform().position(), animal->transform().position()) < 0.3F)
						at = place;
			const int states = (hidden ? 1 : 0) + (inPen ? 1 : 0) + (at != nullptr ? 1 : 0);
			if (states > 1)
				return name + " is in two states at once (hidden " + std::to_string(hidden) + ", in the pen " + std::to_string(inPen) +
					", on a place " + std::to_string(at != nullptr) + ")";
			if (at != nullptr && ++standing[at] > 1)
				return "a place holds two animals, one of them " + name;
			now[name] = hidden ? Where::Hidden : inPen ? Where::InThePen : at != nullptr ? Where::OnAPlace : Where::OnTheWay;
		}
		for (const auto& [name, where] : _last)
			if (now.count(name) == 0 && where != Where::OnTheWay)
				return name + " vanished while " + Name(where);
		_last = std::move(now);
		return {};
	}

private:
	Rig& _game;
	Solver& _solver;
	std::map<std::string, Where> _last;
};

std::string Places(Rig& game)
{
	std::string text;
	for (Place* place : game.runtime->FindObjectsOfType<Place>())
		text += std::to_string(static_cast<int>(place->PlaceState())) + ":" +
			(place->Occupied() != nullptr ? place->Occupied()->gameObject().name() : std::string("-")) + " ";
	return text;
}

TEST(ShippedLevels, RandomLegalTapsKeepEveryAnimalInOneStateAndEndTheLevel)
{
	const auto loaded = Kestrane::Data::LevelDataLoader::Load(std::filesystem::path(FARM_ASSETS_DIR) / "levels", &Kestrane::Content::BusTemplates::SeatCount);
	Kestrane::Data::LevelDataList::Levels levels(loaded.levels->InitLevels().begin(), loaded.levels->InitLevels().end());
	levels.insert(levels.end(), loaded.levels->LoopLevels().begin(), loaded.levels->LoopLevels().end());
	const int count = static_cast<int>(levels.size());
	// FARM_RANDOM_LEVEL=N plays only the level of that 1-based number.
	const char* only = std::getenv("FARM_RANDOM_LEVEL");
	TempDataDir dir;
	Rig game(dir);
	ASSERT_TRUE(game.RunUntilLevel(1));
	Solver solver(game);
	int won = 0;
	for (int index = 0; index < count; ++index) {
		if (only != nullptr && std::atoi(only) != index + 1)
			continue;
		SCOPED_TRACE("level " + std::to_string(index + 1));
		std::mt19937 random(static_cast<unsigned>(7919 * (index + 1)));
		solver.Start(index);
		Invariants invariants(game, solver);
		int still = 0;
		bool ended = false;
		for (int frame = 0; frame < 60 * 600 && !ended; ++frame) {
			game.runtime->Frame(1.0F / 60.0F);
			const std::string fault = invariants.Check();
			ASSERT_TRUE(fault.empty()) << fault << " at frame " << frame;
			const LevelState state = game.State()->State();
			if (state == LevelState::Win || state == LevelState::TryRevive) {
				won += state == LevelState::Win ? 1 : 0;
				ended = true;
				break;
			}
			still = solver.Moving() ? 0 : still + 1;
			// A legal tap: an animal a player could tap, while a place is free to walk to.
			auto candidates = solver.Candidates();
			if (solver.Scene().Resolve<IPlacer>().GetFreePlace() == nullptr)
				candidates.clear();
			if (!candidates.empty() && random() % 20 == 0) {
				std::uniform_int_distribution<std::size_t> pick(0, candidates.size() - 1);
				auto* tapped = candidates[pick(random)];
				if (std::getenv("FARM_RANDOM_TRACE") != nullptr)
					std::cout << "frame " << frame << " tap " << tapped->gameObject().name() << "\n";
				tapped->ClickHandler()->OnClick();
				still = 0;
			}
			ASSERT_FALSE(still >= 60 * 10 && candidates.empty()) << "the level is going, nothing has moved for 10 game seconds and no tap is left; places: " << Places(game);
		}
		EXPECT_TRUE(ended) << "the level neither ended in a win nor reached the revive check";
	}
	std::cout << won << " of " << count << " levels won by random taps\n";
}

}
