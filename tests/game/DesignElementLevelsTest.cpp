/*
 * Plays the first box, barn and belt levels to a win by taps, starting from a stored progress.
 * Each test waits until the level's animals are spawned, lets it settle for 3 s, checks the
 * element's untouched state, and hands over to ExpectWonAndReported. Levels have two numberings:
 * the stored index counts from 0, while file names and analytics count from 1, so index 4 goes
 * with Level_05 and number 5.
 */
#include "tests/game/TapPlayer.h"

#include "gameplay/Animal/Hider/AnimalHider.h"
#include "gameplay/Animal/LittleHouse/LittleHouseController.h"
#include "gameplay/Conveyer/ConveyerController.h"
#include "gameplay/Data/LevelDataLoader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

namespace {

using namespace Kestrane::GameLogic;
using BootTest::TempDataDir;
using LevelPlay::Rig;
using LevelPlay::TapPlayer;

const std::filesystem::path ShippedLevels = std::filesystem::path(FARM_ASSETS_DIR) / "levels";

// Reads the expected count from the level file, so the tests follow edits to its spawn list. -1
// keeps a failed load apart from a level with no zone animals.
int ZoneAnimalsOf(const std::string& level)
{
	const auto data = Kestrane::Data::LevelDataLoader::LoadLevel(ShippedLevels / (level + ".json"));
	return data != nullptr ? static_cast<int>(data->AnimalSpawnData().size()) : -1;
}

// The ASSERT lines leave this helper alone, so a caller goes on with its own checks after a
// failure here.
void ExpectWonAndReported(Rig& game, TapPlayer& player, int number)
{
	ASSERT_TRUE(player.PlayToWin()) << "taps: " << testing::PrintToString(player.taps);
	EXPECT_TRUE(game.log.Contains(engine::LogLevel::Info, "Level Completed"));
	const auto events = game.AnalyticsEvents();
	const std::string n = std::to_string(number);
	const auto start = std::find(events.begin(), events.end(), "start_level:" + n);
	const auto complete = std::find(events.begin(), events.end(), "complete_level:" + n);
	ASSERT_NE(start, events.end()) << testing::PrintToString(events);
	// Needed before the order check: a missing completion would be the end iterator, which
	// compares greater than any found start and would pass.
	ASSERT_NE(complete, events.end());
	EXPECT_LT(start, complete);
}

TEST(DesignElementLevels, TheFirstBoxLevelIsWonByTaps)
{
	TempDataDir dir;
	LevelPlay::StoreFirstLaunchAtLevel(dir, 4);
	Rig game(dir);
	ASSERT_TRUE(game.RunUntilLevel(ZoneAnimalsOf("Level_05")));
	game.runtime->RunFor(3.0F);
	int hidden = 0;
	for (AnimalFacade* animal : game.Animals())
		hidden += animal->Hider()->IsHiding() ? 1 : 0;
	// The boxes wait for the first animal to leave or settle, even where the way is already free.
	EXPECT_EQ(hidden, 4);
	TapPlayer player(game);
	ExpectWonAndReported(game, player, 5);
	EXPECT_TRUE(game.log.Contains(engine::LogLevel::Info, "Destroy Box"));
}

TEST(DesignElementLevels, TheFirstBarnLevelIsWonByTaps)
{
	TempDataDir dir;
	LevelPlay::StoreFirstLaunchAtLevel(dir, 9);
	Rig game(dir);
	ASSERT_TRUE(game.RunUntilLevel(ZoneAnimalsOf("Level_10")));
	game.runtime->RunFor(3.0F);
	const auto houses = game.runtime->FindObjectsOfType<LittleHouseController>();
	// Guards the front() calls below, which are undefined on an empty list.
	ASSERT_EQ(houses.size(), 1U);
	// Nothing comes out before the first animal leaves the zone.
	EXPECT_EQ(houses.front()->Index(), 0);
	TapPlayer player(game);
	ExpectWonAndReported(game, player, 10);
	// Uses the pointer fetched before play, so the house object must still exist after the win.
	EXPECT_EQ(houses.front()->CountLeft(), 0);
	EXPECT_FALSE(houses.front()->IsReleasing());
}

TEST(DesignElementLevels, TheFirstBeltLevelIsWonByTaps)
{
	TempDataDir dir;
	LevelPlay::StoreFirstLaunchAtLevel(dir, 14);
	Rig game(dir);
	ASSERT_TRUE(game.RunUntilLevel(ZoneAnimalsOf("Level_15")));
	game.runtime->RunFor(3.0F);
	const auto belts = game.runtime->FindObjectsOfType<ConveyerController>();
	ASSERT_EQ(belts.size(), 1U);
	// The belt's six animals have to be brought out too: the count must fall from 6 to 0 by the
	// win.
	EXPECT_EQ(belts.front()->LeftAnimals(), 6);
	TapPlayer player(game);
	ExpectWonAndReported(game, player, 15);
	EXPECT_EQ(belts.front()->LeftAnimals(), 0);
}

}
