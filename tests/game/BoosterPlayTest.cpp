/*
 * Plays the return and extra-place boosters in a real level and checks their effect on places,
 * zone, sounds and events. Each test boots its own pigs-and-cows level, whose cow bus comes first
 * so that seated pigs stay put. Boosters are taken from the scene's container by position: index 0
 * is the return booster and index 1 the extra place. Animals are moved by taps, and since walking
 * takes time the tests run the level until the expected state is reached.
 */
#include "tests/game/BoosterLevelKit.h"

#include "gameplay/Animal/AnimalPlaceOccupant.h"
#include "gameplay/Animal/MovementLogic/AnimalMovementInPuzzleZone.h"
#include "gameplay/Boosters/OpenExtraSpaceBooster.h"
#include "gameplay/Boosters/ReturnToInitPointBooster.h"
#include "gameplay/Boosters/UFOBooster.h"

#include "engine/AudioSystem.h"
#include "engine/Transform.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace Kestrane::GameLogic;
using BootTest::TempDataDir;
using BoosterPlay::Level;
using LevelPlay::Rig;

using BoosterPlay::BackRowPigs;
using BoosterPlay::PigsAndCows;
using BoosterPlay::Requests;

TEST(ReturnToInitPointBooster, SendsTheLastSettledAnimalHomeFreesItsPlaceAndPutsItBackInTheZone)
{
	PigsAndCows level;
	Rig& game = *level.game;
	const auto pigs = BackRowPigs(game);
	// The level holds six pigs, but the sixth starts at z = 0 and the helper keeps only those
	// beyond z = 1, which leaves five.
	ASSERT_EQ(pigs.size(), 5U);
	auto boosters = level.level().Boosters();
	ASSERT_EQ(boosters.size(), 3U);
	auto* back = dynamic_cast<ReturnToInitPointBooster*>(boosters[0]);
	ASSERT_NE(back, nullptr);
	std::vector<AnimalFacade*> heard;
	back->OnBeforeUsed.Add([&](AnimalFacade& animal) {
		heard.push_back(&animal);
		// Listeners hear it while the animal still stands on its place.
		EXPECT_NE(animal.PlaceOccupant()->place()->PlaceState(), PlaceState::Free);
	});

	EXPECT_FALSE(back->Use()) << "nobody has settled yet";
	// Seating them one per call waits for each pig to settle before the next is tapped. This fixes
	// the order the booster has to undo, with pigs[2] last.
	level.Seat({pigs[0]});
	level.Seat({pigs[1]});
	level.Seat({pigs[2]});
	IPlacer& placer = level.level().Placer();
	ASSERT_EQ(placer.GetPlacesWithAnimals().size(), 3U);
	// Counted after three pigs have left the zone, so the two sent back must raise it by exactly
	// 2.
	const int zoneBefore = level.level().Zone().AnimalsInZoneCount();

	struct Step {
		AnimalFacade* expected;
		std::size_t readyAfter;
	};
	// Latest settled goes first: returning pigs[2] leaves two occupied places, then pigs[1] leaves
	// one. pigs[0] stays seated throughout.
	for (const Step step : {Step{pigs[2], 2U}, Step{pigs[1], 1U}}) {
		// Fetched before the booster runs, because the checks below need the place the animal has
		// just left.
		Place* place = step.expected->PlaceOccupant()->place();
		ASSERT_NE(place, nullptr);
		ASSERT_TRUE(back->Use());
		EXPECT_EQ(heard.back(), step.expected);
		AnimalMovementInPuzzleZone& movement = *step.expected->MovementInPuzzleZone();
		EXPECT_TRUE(movement.IsOnInitPosition());
		EXPECT_EQ(movement.Target(), nullptr);
		EXPECT_EQ(place->PlaceState(), PlaceState::Free);
		EXPECT_EQ(place->Occupied(), nullptr);
		EXPECT_EQ(placer.GetPlacesWithAnimals().size(), step.readyAfter);
		EXPECT_EQ(BoosterPlay::LayerName(step.expected->gameObject()), "AnimalInZone");
		const auto zone = level.level().Zone().AnimalInZone();
		EXPECT_NE(std::find(zone.begin(), zone.end(), step.expected), zone.end());
	}
	EXPECT_EQ(level.level().Zone().AnimalsInZoneCount(), zoneBefore + 2);
	EXPECT_EQ(Requests(*game.runtime, "use_booster_BACK"), 2);
	EXPECT_FALSE(back->Cancel());
	EXPECT_TRUE(game.log.Contains(engine::LogLevel::Info, "Can't cancel return booster"));

	// Sent back, the animal is an ordinary zone animal again: a tap takes it to a place once more.
	ASSERT_TRUE(game.Tap(pigs[2]->gameObject().name()));
	// One pig was still seated, so this one arriving makes two.
	ASSERT_TRUE(game.runtime->RunUntil([&] { return placer.GetPlacesWithAnimals().size() == 2U; }, 60 * 20));
}

TEST(ReturnToInitPointBooster, LeavesAnAnimalThatIsStillWalkingToItsPlace)
{
	PigsAndCows level;
	Rig& game = *level.game;
	const auto pigs = BackRowPigs(game);
	ASSERT_TRUE(game.Tap(pigs[0]->gameObject().name()));
	// Long enough for the pig to be given a place but not to reach it. The check that follows
	// confirms the place is already assigned, so the refusal comes from the pig still walking. A
	// refused use requests no sound either.
	game.runtime->RunFor(0.2F);
	ASSERT_NE(pigs[0]->PlaceOccupant()->place(), nullptr);
	EXPECT_FALSE(level.level().Boosters()[0]->Use());
	EXPECT_EQ(Requests(*game.runtime, "use_booster_BACK"), 0);
}

TEST(OpenExtraSpaceBooster, OpensOneLockedPlacePerUseUntilNoneIsLeft)
{
	PigsAndCows level;
	Rig& game = *level.game;
	IBooster& open = *level.level().Boosters()[1];
	auto* typed = dynamic_cast<OpenExtraSpaceBooster*>(&open);
	ASSERT_NE(typed, nullptr);
	int used = 0;
	typed->OnUsed.Add([&] { ++used; });
	IPlacer& placer = level.level().Placer();
	// The starting counts are read from the level instead of being fixed here, so the loop opens
	// however many places are locked, one per use.
	const int closed = placer.ClosedPlacesCount();
	const int opened = placer.OpenPlacesCount();
	ASSERT_GT(closed, 0);
	for (int i = 1; i <= closed; ++i) {
		SCOPED_TRACE(i);
		EXPECT_TRUE(open.Use());
		EXPECT_EQ(placer.ClosedPlacesCount(), closed - i);
		EXPECT_EQ(placer.OpenPlacesCount(), opened + i);
	}
	// With no locked place left the use fails, and the counts below show that it raised no event
	// and requested no sound: both equal the number of places opened.
	EXPECT_FALSE(open.Use());
	EXPECT_EQ(used, closed);
	EXPECT_EQ(Requests(*game.runtime, "use_booster_ADDITIONAL_CELLS"), closed);
	EXPECT_FALSE(open.Cancel());
	EXPECT_TRUE(game.log.Contains(engine::LogLevel::Info, "Can't cancel openspace booster"));
}

}
