#include "tests/game/LevelSolver.h"

#include "gameplay/Bus/BusAnimalPlacer.h"
#include "gameplay/Bus/BusAnimalPlacerData.h"
#include "gameplay/Data/LevelDataLoader.h"
#include "gameplay/EscapeAnimalStorage.h"
#include "gameplay/UFO/IUFOController.h"
#include "content/Templates/BusTemplates.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>

// The second pass of the level checker: every level of the shipped list played by random taps on animals a
// player could tap, with fixed seeds, while the level's invariants are checked at every frame: every animal
// the level created is in exactly one state (the zone, walking to a place, on a place, the escape storage,
// walking to a seat, the saucer, hidden, on a bus, gone with its bus), walkers walk, nothing comes back from
// a bus, no place holds two animals; and each level ends in a win or the revive check, never standing still.
// FARM_RANDOM_TRACE=1 prints every tap with its frame; FARM_RANDOM_LEVEL=N plays only the level of that number.

namespace {

using BootTest::TempDataDir;
using LevelPlay::Rig;
using LevelPlay::Solver;
using namespace Kestrane::GameLogic;

// Where a created animal is. Every animal is in exactly one of these at every frame.
enum class Where { InTheZone, WalkingToAPlace, OnAPlace, InTheEscapeStorage, WalkingToASeat, CarriedBySaucer, Hidden, OnABus, Gone };

const char* Name(Where where)
{
	switch (where) {
	case Where::InTheZone: return "in the zone";
	case Where::WalkingToAPlace: return "walking to a place";
	case Where::OnAPlace: return "on a place";
	case Where::InTheEscapeStorage: return "in the escape storage";
	case Where::WalkingToASeat: return "walking to a seat";
	case Where::CarriedBySaucer: return "carried by the saucer";
	case Where::Hidden: return "hidden in a box, belt or house";
	case Where::OnABus: return "on a bus";
	case Where::Gone: return "gone with its bus";
	}
	return "?";
}

// A walker that has not moved for this long has stopped for good; a player would see it stand there.
constexpr int StandStillFrames = 60 * 10;

class Invariants final {
public:
	explicit Invariants(Rig& game, Solver& solver) : _game(game), _solver(solver) {}

	/// Checks the frame; an empty result when it holds.
	std::string Check()
	{
		auto& scene = _solver.Scene();
		const auto zoneList = scene.Resolve<IPuzzleZone>().AnimalInZone();
		const std::set<const AnimalFacade*> zone(zoneList.begin(), zoneList.end());
		const AnimalFacade* carried = scene.Resolve<IUFOController>().PickedAnimal();
		const auto* storage = _game.runtime->TryFindObjectOfType<EscapeAnimalStorage>(true);
		const auto places = _game.runtime->FindObjectsOfType<Place>(true);
		std::map<const AnimalFacade*, std::vector<Place*>> claims;
		for (Place* place : places)
			if (AnimalFacade* occupant = place->Occupied())
				claims[occupant].push_back(place);
		std::map<const AnimalFacade*, int> seats;
		for (BusFacade* bus : _game.runtime->FindObjectsOfType<BusFacade>(true))
			for (const auto& seat : bus->AnimalPlacer()->seats())
				if (AnimalFacade* occupant = seat->Occupied())
					++seats[occupant];

		std::map<std::string, bool> seen;
		for (AnimalFacade* animal : _game.runtime->FindObjectsOfType<AnimalFacade>(true)) {
			const std::string name = animal->gameObject().name();
			seen[name] = true;
			std::string fault;
			const Where where = Classify(*animal, zone.count(animal) != 0, carried == animal, storage != nullptr && storage->Holds(*animal),
				claims[animal], seats[animal], fault);
			if (!fault.empty())
				return name + " " + fault;
			Tracked& tracked = _tracked[name];
			if (tracked.animal.Alive() && tracked.animal.Get() != animal)
				return "two animals are named " + name;
			if (const std::string wrong = Step(tracked, *animal, where); !wrong.empty())
				return name + " " + wrong;
		}
		for (auto& [name, tracked] : _tracked) {
			if (seen.count(name) != 0 || tracked.where == Where::Gone)
				continue;
			// Only a bus takes its animals away with it.
			if (tracked.where != Where::OnABus)
				return name + " vanished while " + Name(tracked.where);
			tracked.where = Where::Gone;
		}
		// No place holds two animals: one claim per place, and no second animal standing on it.
		for (Place* place : places) {
			int standing = 0;
			for (AnimalFacade* animal : _game.runtime->FindObjectsOfType<AnimalFacade>())
				if (!Solver::MovingAnimal(*animal) && glm::distance(place->transform().position(), animal->transform().position()) < 0.3F)
					++standing;
			if (standing > 1)
				return "a place holds " + std::to_string(standing) + " animals";
		}
		return {};
	}

	[[nodiscard]] int Created() const { return static_cast<int>(_tracked.size()); }

private:
	struct Tracked {
		engine::Ref<AnimalFacade> animal;
		Where where = Where::Hidden;
		engine::Vector3 position{};
		int still = 0;
	};

	// The one state the animal is in; `fault` names a contradiction: two states at once, or none.
	static Where Classify(AnimalFacade& animal, bool inZone, bool carried, bool stored, const std::vector<Place*>& claims, int seats,
		std::string& fault)
	{
		const bool hidden = !animal.gameObject().activeInHierarchy() || (animal.Hider() != nullptr && animal.Hider()->IsHiding());
		std::vector<std::string> also;
		if (claims.size() > 1)
			fault = "holds " + std::to_string(claims.size()) + " places";
		if (seats > 1)
			fault = "holds " + std::to_string(seats) + " seats";
		auto contradiction = [&](Where where, std::initializer_list<std::pair<bool, const char*>> others) {
			for (const auto& [holds, what] : others)
				if (holds)
					also.push_back(what);
			if (!also.empty() && fault.empty()) {
				fault = std::string("is ") + Name(where) + " and at once";
				for (const auto& what : also)
					fault += " " + what;
			}
			return where;
		};
		const bool placed = !claims.empty();
		if (seats > 0) {
			const Where where = animal.MovementOutOfPuzzleZone()->HasPath() ? Where::WalkingToASeat : Where::OnABus;
			return contradiction(where, {{placed, "holds a place"}, {stored, "in the escape storage"}, {inZone, "in the zone"}, {hidden, "hidden"}, {carried, "carried"}});
		}
		if (stored)
			return contradiction(Where::InTheEscapeStorage, {{placed, "holds a place"}, {inZone, "in the zone"}, {hidden, "hidden"}, {carried, "carried"}});
		// The saucer reserves the place it sets the animal down on.
		if (carried)
			return contradiction(Where::CarriedBySaucer, {{hidden, "hidden"}});
		if (hidden)
			return contradiction(Where::Hidden, {{placed, "holds a place"}});
		if (placed) {
			if (claims.front()->PlaceState() == PlaceState::OccupiedReady) {
				if (glm::distance(claims.front()->transform().position(), animal.transform().position()) > 0.3F && fault.empty())
					fault = "is on a place it does not stand on";
				// Standing on its place, it has left the zone.
				return contradiction(Where::OnAPlace, {{inZone, "in the zone"}});
			}
			// Walking out of the pen it is in the zone still.
			return Where::WalkingToAPlace;
		}
		if (inZone)
			return Where::InTheZone;
		if (fault.empty())
			fault = "is out of the zone without a place, a seat or the escape storage";
		return Where::InTheZone;
	}

	// Follows the animal from its last state: nothing comes back from a bus, and a walker walks.
	std::string Step(Tracked& tracked, AnimalFacade& animal, Where where)
	{
		const bool known = tracked.animal.Alive();
		const Where last = tracked.where;
		tracked.animal = engine::Ref<AnimalFacade>(&animal);
		tracked.where = where;
		const engine::Vector3 position = animal.transform().position();
		tracked.still = known && last == where && glm::distance(position, tracked.position) < 1e-4F ? tracked.still + 1 : 0;
		tracked.position = position;
		if (!known)
			return {};
		const bool boarding = last == Where::WalkingToASeat || last == Where::OnABus;
		if (boarding && where != Where::WalkingToASeat && where != Where::OnABus)
			return std::string("went from ") + Name(last) + " to " + Name(where);
		if (last == Where::OnABus && where != Where::OnABus)
			return std::string("left its bus for ") + Name(where);
		if ((where == Where::WalkingToAPlace || where == Where::WalkingToASeat) && tracked.still >= StandStillFrames)
			return std::string("is ") + Name(where) + " but has not moved for 10 game seconds";
		// Standing off its start point in the pen with nothing to do.
		if (where == Where::InTheZone && tracked.still >= StandStillFrames && !animal.MovementInPuzzleZone()->IsOnInitPosition())
			return "stands in the zone off its start point, going nowhere";
		return {};
	}

	Rig& _game;
	Solver& _solver;
	std::map<std::string, Tracked> _tracked;
};

std::string Places(Rig& game)
{
	std::string text;
	for (Place* place : game.runtime->FindObjectsOfType<Place>())
		text += std::to_string(static_cast<int>(place->PlaceState())) + ":" +
			(place->Occupied() != nullptr ? place->Occupied()->gameObject().name() : std::string("-")) + " ";
	return text;
}

#ifdef FARM_SANITIZE_BUILD
// Under the sanitizers the game runs many times slower: every fourth level is played there, and the plain
// build plays them all.
constexpr int PlayStride = 4;
#else
constexpr int PlayStride = 1;
#endif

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
	int followed = 0;
	for (int index = 0; index < count; ++index) {
		if (only != nullptr ? std::atoi(only) != index + 1 : index % PlayStride != 0)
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
		followed += invariants.Created();
	}
	std::cout << won << " of " << count << " levels won by random taps, " << followed << " animals followed\n";
}

}
