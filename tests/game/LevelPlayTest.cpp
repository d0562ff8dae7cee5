/*
 * Boots the game straight into a level, without the lobby, and checks how animals, places, buses
 * and the level state answer to taps. A test plays the shipped first level, picks another one
 * through stored progress, or changes a level file in a copy of the assets. Such preparation comes
 * before the Rig is built, because its constructor installs the game and loads the first scene.
 * After that the tests advance frames until a state or log line appears, and read the results from
 * the scene container, the object names and the log.
 */
#include "tests/game/LevelPlayRig.h"

#include "gameplay/Animal/AnimalClickHandler.h"
#include "gameplay/Animal/MovementLogic/AnimalMovementInPuzzleZone.h"
#include "gameplay/Animal/Placing/IPlacer.h"
#include "gameplay/Animal/Placing/Place.h"
#include "gameplay/Bus/BusFacade.h"
#include "gameplay/Data/LevelDataLoader.h"
#include "gameplay/IPuzzleZone.h"
#include "gameplay/IReviveService.h"

#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

namespace {

using namespace Kestrane::GameLogic;
using BootTest::TempDataDir;
using LevelPlay::Rig;

// Used to read what a level file should contain. Tests that change a level write to a copy in
// their own temporary directory instead.
const std::filesystem::path ShippedLevels = std::filesystem::path(FARM_ASSETS_DIR) / "levels";

// The text is type first, then texture, as in "Pig_First". A missing holder gives "?", which then
// fails the comparison instead of crashing the test.
std::string Identity(const PlaceIdentifierHolder* holder) { return holder != nullptr ? holder->PlaceIdentifier().ToString() : "?"; }

TEST(LevelPlay, TheFirstLevelHoldsEveryAnimalAndBusOfItsFile)
{
	const auto level = Kestrane::Data::LevelDataLoader::LoadLevel(ShippedLevels / "Level_01.json");
	ASSERT_NE(level, nullptr);
	TempDataDir dir;
	Rig game(dir);
	// This wait ends as soon as at least that many animals exist. Comparing the counts a second
	// later also catches animals beyond those in the file.
	ASSERT_TRUE(game.RunUntilLevel(static_cast<int>(level->AnimalSpawnData().size())));
	game.runtime->RunFor(1.0F);

	// Animals are counted per kind, so the order in which the scene lists them does not matter.
	std::map<std::string, int> expected;
	for (const auto& record : level->AnimalSpawnData())
		++expected[record.PlaceIdentifier.ToString()];
	std::map<std::string, int> seen;
	for (AnimalFacade* animal : game.Animals()) {
		++seen[Identity(animal->PlaceIdentifierHolder())];
		// Every animal carries its running number, so a script can tap it by name.
		EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(animal->gameObject().name().back()))) << animal->gameObject().name();
	}
	EXPECT_EQ(seen, expected);
	const auto buses = game.runtime->FindObjectsOfType<BusFacade>();
	// At most two buses are in the scene at once: a level with five expects 2, a level with one
	// expects 1.
	ASSERT_EQ(buses.size(), std::min<std::size_t>(2, level->BusSpawnData().size()));
	EXPECT_EQ(Identity(buses.front()->PlaceIdentifierHolder()), level->BusSpawnData().front().PlaceIdentifier.ToString());
}

TEST(LevelPlay, TheFirstLevelIsWonByTapsAndReported)
{
	TempDataDir dir;
	Rig game(dir);
	ASSERT_TRUE(game.RunUntilLevel(3));
	game.runtime->RunFor(3.0F);
	for (AnimalFacade* animal : game.Animals())
		ASSERT_TRUE(game.Tap(animal->gameObject().name()));
	ASSERT_TRUE(game.RunUntilState(LevelState::Win));
	EXPECT_TRUE(game.log.Contains(engine::LogLevel::Info, "Level Completed"));
	// Each entry is the event name, a colon and the level number. That number starts at 1, while
	// the index in stored progress starts at 0.
	const auto events = game.AnalyticsEvents();
	const auto start = std::find(events.begin(), events.end(), "start_level:1");
	const auto complete = std::find(events.begin(), events.end(), "complete_level:1");
	ASSERT_NE(start, events.end());
	ASSERT_NE(complete, events.end());
	// Comparing iterators shows which event was sent first; it means something only because both
	// were found above.
	EXPECT_LT(start, complete);
}

// Six pigs and three cows in two rows that are all free; the cow bus comes first.
constexpr const char* ParkingLevel = R"({
  "IsHardLevel": false,
  "_animalsSpawnData": [ANIMALS],
  "_busSpawnData": [{"PlaceIdentifier": {"TextureIdentifier": "First", "TypeIdentifier": "Cow"}},
    {"PlaceIdentifier": {"TextureIdentifier": "First", "TypeIdentifier": "Pig"}},
    {"PlaceIdentifier": {"TextureIdentifier": "First", "TypeIdentifier": "Pig"}}],
  "_littleHouseSpawnData": [],
  "_conveyerSpawnData": []
})";

// Builds one spawn record as JSON text, without a comma, so callers join the records themselves.
// Facing back is a half turn about y, the quaternion (0, 1, 0, 0).
std::string Animal(const char* kind, float x, float z, bool facingBack)
{
	return std::string(R"({"PlaceIdentifier": {"TextureIdentifier": "First", "TypeIdentifier": ")") + kind +
		R"("}, "Positon": {"x": )" + std::to_string(x) + R"(, "y": 0, "z": )" + std::to_string(z) +
		R"(}, "Quaternion": {"x": 0, "y": )" + (facingBack ? "1" : "0") + R"(, "z": 0, "w": )" + (facingBack ? "0" : "1") +
		R"(}, "IsHiding": false})";
}

// A copy of the shipped assets whose first level has the given animals and buses (a cow bus then two pig
// buses when none are given).
std::filesystem::path AssetsWithFirstLevel(const TempDataDir& dir, const std::string& animals, const std::string& buses = "")
{
	const std::filesystem::path assets = dir.path / "assets";
	std::filesystem::copy(FARM_ASSETS_DIR, assets, std::filesystem::copy_options::recursive);
	// The 7 is the length of the placeholder. The search is case-sensitive, so it does not stop at
	// "_animalsSpawnData". The position found in one temporary string fits the other because both
	// hold the same text.
	auto level = nlohmann::json::parse(std::string(ParkingLevel).replace(std::string(ParkingLevel).find("ANIMALS"), 7, animals));
	if (!buses.empty())
		level["_busSpawnData"] = nlohmann::json::parse("[" + buses + "]");
	// Writing replaces the copied Level_01.json, and the temporary stream closes at the end of the
	// statement, before any Rig loads it.
	std::ofstream(assets / "levels" / "Level_01.json") << level.dump();
	return assets;
}

std::string CowBus() { return R"({"PlaceIdentifier": {"TextureIdentifier": "First", "TypeIdentifier": "Cow"}})"; }

// A name is the kind plus a running number, such as "Cow_First0". Gives null when no animal in the
// scene has that name.
AnimalFacade* Named(Rig& game, const std::string& name)
{
	for (AnimalFacade* animal : game.Animals())
		if (animal->gameObject().name() == name)
			return animal;
	return nullptr;
}

// A copy of the shipped assets whose first level is the parking level.
std::filesystem::path AssetsWithParkingLevel(const TempDataDir& dir)
{
	std::string animals;
	for (int i = 0; i < 5; ++i)
		animals += Animal("Pig", -2.6F + 1.3F * static_cast<float>(i), 2.6F, false) + ",";
	animals += Animal("Pig", -2.6F, 0.0F, true);
	// Slot 0 of the back row belongs to the sixth pig, so the cows take x -1.3, 0 and 1.3. Each
	// adds its comma in front, leaving none at the end.
	for (int i = 1; i < 4; ++i)
		animals += "," + Animal("Cow", -2.6F + 1.3F * static_cast<float>(i), 0.0F, true);
	return AssetsWithFirstLevel(dir, animals);
}

TEST(LevelPlay, RefusedAnimalsOnEveryOpenPlaceLeadToTheReviveCheckAndAReviveOpensTwoPlaces)
{
	TempDataDir dir;
	Kestrane::Content::GameContentOptions content;
	content.assetsDir = AssetsWithParkingLevel(dir).string();
	Rig game(dir, content);
	ASSERT_TRUE(game.RunUntilLevel(9));
	game.runtime->RunFor(3.0F);
	std::vector<std::string> pigs;
	for (AnimalFacade* animal : game.Animals())
		if (Identity(animal->PlaceIdentifierHolder()) == "Pig_First" && animal->transform().position().z > 1.0F)
			pigs.push_back(animal->gameObject().name());
	// With fewer than five pigs a place would stay open and the wait for the revive check would
	// run out, so the count is settled first.
	ASSERT_EQ(pigs.size(), 5U);
	for (const std::string& pig : pigs)
		ASSERT_TRUE(game.Tap(pig));
	ASSERT_TRUE(game.RunUntilState(LevelState::TryRevive));
	auto& placer = game.runtime->scenes().TryGetSceneContainer()->Resolve<IPlacer>();
	// Five places are taken and three are locked, eight in all.
	EXPECT_EQ(placer.GetPlacesWithAnimals().size(), 5U);
	EXPECT_EQ(placer.ClosedPlacesCount(), 3);

	auto& revive = game.runtime->scenes().TryGetSceneContainer()->Resolve<IReviveService>();
	ASSERT_TRUE(revive.IsAbleToRevive());
	// The service is called directly, not through the popup, and the state is read with no frame
	// in between, so the revive must take effect within the call.
	revive.ReviveGame();
	EXPECT_EQ(game.State()->State(), LevelState::Going);
	EXPECT_EQ(placer.ClosedPlacesCount(), 1);
	// The five pigs keep their places, so the two free ones are those just unlocked: 3 locked
	// become 1.
	EXPECT_EQ(placer.FreePlacesCount(), 2);
	// With one locked place left a second revive is no longer offered.
	EXPECT_FALSE(revive.IsAbleToRevive());
}

// Cow 0 stands right behind cow 1; cow 2 is free on its own.
std::string RowOfTwoAndOne()
{
	// The position in this list gives the number in the name. Cow 1 shares x 0 with cow 0 but
	// stands 1.3 further along z, in its way; cow 2 is off to the side at x 2.6.
	return Animal("Cow", 0, 0, false) + "," + Animal("Cow", 0, 1.3F, false) + "," + Animal("Cow", 2.6F, 0, false);
}

TEST(LevelPlay, ABlockedTapRunsIntoTheBlockerAndComesBackThenTheLevelIsWon)
{
	TempDataDir dir;
	Kestrane::Content::GameContentOptions content;
	content.assetsDir = AssetsWithFirstLevel(dir, RowOfTwoAndOne(), CowBus()).string();
	Rig game(dir, content);
	ASSERT_TRUE(game.RunUntilLevel(3));
	game.runtime->RunFor(3.0F);
	AnimalFacade* behind = Named(game, "Cow_First0");
	ASSERT_NE(behind, nullptr);
	ASSERT_TRUE(game.Tap("Cow_First0"));
	ASSERT_TRUE(game.runtime->RunUntil(
		[&] { return game.log.Contains(engine::LogLevel::Info, "Cow_First1 was attackeck By Cow_First0"); }, 120));
	EXPECT_TRUE(game.log.Contains(engine::LogLevel::Info, "Cow_First0 attack Cow_First1"));
	// It backs up to where it stood and can be tapped again; nothing took a place.
	game.runtime->RunFor(1.5F);
	EXPECT_TRUE(behind->MovementInPuzzleZone()->IsOnInitPosition());
	auto& placer = game.runtime->scenes().TryGetSceneContainer()->Resolve<IPlacer>();
	// Reports every occupied place by name, which tells more on failure than a count would.
	for (Place* place : placer.GetPlacesWithAnimals())
		ADD_FAILURE() << place->gameObject().name() << " holds an animal";
	ASSERT_NE(placer.GetFreePlace(), nullptr);
	// The first place is still the next one to be handed out, so the blocked run has not kept it
	// reserved.
	EXPECT_EQ(placer.GetFreePlace()->gameObject().name(), "Place0");
	EXPECT_EQ(game.runtime->scenes().TryGetSceneContainer()->Resolve<IPuzzleZone>().AnimalsInZoneCount(), 3);
	// Once the blocker has walked out of the zone the way is free.
	ASSERT_TRUE(game.Tap("Cow_First1"));
	// Tapping cow 0 before this would send it after a cow still in the zone.
	ASSERT_TRUE(game.runtime->RunUntil([&] { return game.log.Contains("Cow_First1 leave puzzle zone"); }, 60 * 5));
	ASSERT_TRUE(game.Tap("Cow_First0"));
	ASSERT_TRUE(game.Tap("Cow_First2"));
	ASSERT_TRUE(game.RunUntilState(LevelState::Win));
}

TEST(LevelPlay, AnAnimalThatLeavesWithoutAPlaceWaitsInTheStorageAndBoardsFromThere)
{
	TempDataDir dir;
	Kestrane::Content::GameContentOptions content;
	content.assetsDir = AssetsWithFirstLevel(dir, RowOfTwoAndOne(), CowBus()).string();
	Rig game(dir, content);
	ASSERT_TRUE(game.RunUntilLevel(3));
	game.runtime->RunFor(3.0F);
	// Both taps in one frame: the front cow walks off with a place, the one behind runs after it and,
	// never catching it, walks on out of the zone without a place.
	Named(game, "Cow_First1")->ClickHandler()->OnClick();
	// OnClick is called directly because Rig::Tap may run frames while its step is pending, which
	// could let the front cow get ahead.
	Named(game, "Cow_First0")->ClickHandler()->OnClick();
	ASSERT_TRUE(game.runtime->RunUntil([&] { return game.log.Contains("AddedAnimalTo storage"); }, 60 * 20));
	// The error is an expected part of this path: it is logged for the cow that walks out with no
	// place.
	EXPECT_TRUE(game.log.Contains(engine::LogLevel::Error, "Please set a place"));
	ASSERT_TRUE(game.Tap("Cow_First2"));
	// Cow 0 gets no further tap, so the win depends on the bus taking it out of the storage.
	ASSERT_TRUE(game.RunUntilState(LevelState::Win));
	EXPECT_TRUE(game.log.Contains(engine::LogLevel::Info, "Bus_Cow_First teleport: Cow_First0"));
}

TEST(LevelPlay, AHardLevelShowsItsMessageBeforeAnythingOfTheLevelIsMade)
{
	TempDataDir dir;
	// The fifth level is the hard one; a first launch plays the saved index.
	dir.StoreProgress(R"({"HealthData":{"Count":5,"LastCloseTime":"2025-03-01T18:00:00+02:00",)"
		R"("RemainingTimeForNextHeart":1800.0},"EconomyData":{"Coins":0,"Stars":0},"IsFirstLoad":true,)"
		R"("IsAcceptedGDPR":true,"Level":4})");
	Rig game(dir);
	ASSERT_TRUE(game.runtime->RunUntil([&] { return game.runtime->scenes().activeSceneName() == "GameScene"; }, 60 * 30));
	ASSERT_TRUE(game.runtime->RunUntil([&] { return game.runtime->TryFind("PopupInfo") != nullptr; }, 60 * 5));
	// The message is up while no animal exists yet, which proves the order.
	EXPECT_TRUE(game.Animals().empty());
	bool shown = false;
	// The whole subtree is searched, so the test does not depend on which child holds the text.
	for (engine::GameObject* object : game.runtime->TryFind("PopupInfo")->Subtree(true))
		if (auto* text = object->TryGetComponent<engine::Text>(); text != nullptr && text->text() == "HARD LEVEL")
			shown = true;
	EXPECT_TRUE(shown);
	// Nothing is clicked here: the level has to go on from the message by itself.
	ASSERT_TRUE(game.RunUntilLevel(15));
}

TEST(LevelPlay, ABrokenLevelKeepsItsSlotAndPlaysTheNearestGoodLevelBeforeIt)
{
	TempDataDir dir;
	const std::filesystem::path assets = dir.path / "assets";
	std::filesystem::copy(FARM_ASSETS_DIR, assets, std::filesystem::copy_options::recursive);
	// The second level names a kind that does not exist.
	std::ifstream in(assets / "levels" / "Level_02.json");
	// The extra parentheses around the first iterator keep this from being read as a function
	// declaration.
	std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
	in.close();
	// Five characters are replaced, the quotes included, and only at the first match, so a single
	// record is broken. If the text were not found, replace would throw.
	text.replace(text.find("\"Pig\""), 5, "\"Yak\"");
	std::ofstream(assets / "levels" / "Level_02.json") << text;
	dir.StoreProgress(R"({"HealthData":{"Count":5,"LastCloseTime":"2025-03-01T18:00:00+02:00",)"
		R"("RemainingTimeForNextHeart":1800.0},"EconomyData":{"Coins":0,"Stars":0},"IsFirstLoad":true,)"
		R"("IsAcceptedGDPR":true,"Level":1})");
	Kestrane::Content::GameContentOptions content;
	content.assetsDir = assets.string();
	Rig game(dir, content);
	// Checked before the test runs any frame, so the level files must already have been examined
	// while the Rig was being built. The text stops at the bracket, leaving the record's index
	// open.
	EXPECT_TRUE(game.log.Contains(engine::LogLevel::Error, "Level_02.json: the field \"_animalsSpawnData["));
	ASSERT_TRUE(game.RunUntilLevel(3));
	game.runtime->RunFor(1.0F);
	// The first level stands in for it, and the error is said again when the slot is played.
	EXPECT_EQ(game.Animals().size(), 3U);
	// Index 1 is Level_02.json, and the nearest good level before it is index 0, the one with
	// three animals.
	EXPECT_TRUE(game.log.Contains(engine::LogLevel::Error, "level index 1 plays the nearest good level before it"));
}

}
