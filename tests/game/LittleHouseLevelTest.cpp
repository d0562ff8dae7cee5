#include "tests/game/TapPlayer.h"

#include "content/Templates/LittleHouseTemplate.h"
#include "gameplay/Animal/Collision/AnimalCollisionHandler.h"
#include "gameplay/Animal/Placing/IPlacer.h"
#include "gameplay/Animal/Placing/Place.h"
#include "gameplay/Boosters/ReturnToInitPointBooster.h"
#include "gameplay/Animal/LittleHouse/LittleHouseController.h"
#include "gameplay/Animal/LittleHouse/LittleHouseFreeSpaceChecker.h"

#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

using namespace Kestrane::GameLogic;
using BootTest::TempDataDir;
using LevelPlay::Rig;

// The first barn level (its barn lets out a pig, then a cow), booted and settled.
struct BarnLevel {
	TempDataDir dir;
	std::unique_ptr<Rig> game;
	LittleHouseController* house = nullptr;
	LittleHouseFreeSpaceChecker* spot = nullptr;

	BarnLevel()
	{
		LevelPlay::StoreFirstLaunchAtLevel(dir, 9);
		game = std::make_unique<Rig>(dir);
		EXPECT_TRUE(game->RunUntilLevel(7));
		game->runtime->RunFor(3.0F);
		const auto houses = game->runtime->FindObjectsOfType<LittleHouseController>();
		if (houses.size() == 1) {
			house = houses.front();
			spot = house->gameObject().TryGetComponent<LittleHouseFreeSpaceChecker>();
		}
	}

	[[nodiscard]] std::string Label() const { return house->gameObject().TryGetComponentInChildren<engine::Text>(true)->text(); }
	[[nodiscard]] AnimalFacade& AnyAnimal() const { return *game->Animals().front(); }
	[[nodiscard]] static std::string Identity(const AnimalFacade* animal)
	{
		return animal != nullptr ? animal->PlaceIdentifierHolder()->PlaceIdentifier().ToString() : "none";
	}
};

TEST(LittleHouseLevel, ReleasesItsListInOrderOneAtATimeOntoAFreeSpot)
{
	BarnLevel level;
	ASSERT_NE(level.house, nullptr);
	ASSERT_NE(level.spot, nullptr);
	EXPECT_EQ(level.Label(), "2");
	const int attempts = [&] {
		int count = 0;
		for (const auto& entry : level.game->log.Entries())
			count += entry.message.rfind(LittleHouseController::ReleaseTriedMessage, 0) == 0 ? 1 : 0;
		return count;
	}();
	// Two removals in one moment open the doors once.
	level.house->OnAnimalRemovedHandler(level.AnyAnimal());
	level.house->OnAnimalRemovedHandler(level.AnyAnimal());
	EXPECT_TRUE(level.house->IsReleasing());
	// The doors take their time; the animal comes out once they are open.
	level.game->runtime->RunFor(Kestrane::Content::BarnDoorSeconds * 0.5F);
	EXPECT_EQ(level.house->LastAnimal(), nullptr);
	level.game->runtime->RunFor(Kestrane::Content::BarnDoorSeconds);
	AnimalFacade* pig = level.house->LastAnimal();
	ASSERT_NE(pig, nullptr);
	EXPECT_EQ(BarnLevel::Identity(pig), "Pig_First");
	// On its way out it bumps into nothing.
	EXPECT_TRUE(pig->CollisionHandler()->StopHandleCollisions());
	level.game->runtime->RunFor(2.0F);
	EXPECT_FALSE(level.house->IsReleasing());
	EXPECT_EQ(level.house->Index(), 1);
	EXPECT_EQ(level.Label(), "1");
	EXPECT_TRUE(level.spot->IsPositionHouseCheckSpace(pig->transform().position()));
	EXPECT_FALSE(pig->CollisionHandler()->StopHandleCollisions());
	int logged = 0;
	for (const auto& entry : level.game->log.Entries())
		logged += entry.message.rfind(LittleHouseController::ReleaseTriedMessage, 0) == 0 ? 1 : 0;
	EXPECT_EQ(logged, attempts + 2);

	// While the pig stands on the spot nothing comes out.
	level.house->OnAnimalRemovedHandler(level.AnyAnimal());
	level.game->runtime->RunFor(2.0F);
	EXPECT_EQ(level.house->Index(), 1);
	EXPECT_EQ(level.house->LastAnimal(), pig);

	// Once the chicken ahead has gone the pig walks off, and its leaving the zone lets the cow out.
	ASSERT_TRUE(level.game->Tap("Chicken_First1"));
	level.game->runtime->RunFor(2.0F);
	EXPECT_EQ(level.house->Index(), 1);
	ASSERT_TRUE(level.game->Tap(pig->gameObject().name()));
	level.game->runtime->RunFor(3.0F);
	EXPECT_EQ(BarnLevel::Identity(level.house->LastAnimal()), "Cow_First");
	EXPECT_EQ(level.house->CountLeft(), 0);
	EXPECT_EQ(level.Label(), "0");
	// An empty barn stays shut.
	level.house->OnAnimalRemovedHandler(level.AnyAnimal());
	EXPECT_FALSE(level.house->IsReleasing());
	EXPECT_EQ(level.house->Index(), 2);
}

// Three cows in a row, the middle one in front of the barn's spot; the barn holds three lambs, whose bus
// comes second, so a released lamb waits on a place.
constexpr const char* LambBarnLevel = R"({
  "IsHardLevel": false,
  "_animalsSpawnData": [COWS],
  "_busSpawnData": [{"PlaceIdentifier": {"TextureIdentifier": "First", "TypeIdentifier": "Cow"}},
    {"PlaceIdentifier": {"TextureIdentifier": "First", "TypeIdentifier": "Lamb"}}],
  "_littleHouseSpawnData": [{"Position": {"x": 0, "y": 0, "z": -0.2}, "Rotation": {"x": 0, "y": 0, "z": 0, "w": 1},
    "PlaceIdentifiers": [LAMB, LAMB, LAMB]}],
  "_conveyerSpawnData": []
})";

std::filesystem::path AssetsWithLambBarn(const TempDataDir& dir)
{
	const std::filesystem::path assets = dir.path / "assets";
	std::filesystem::copy(FARM_ASSETS_DIR, assets, std::filesystem::copy_options::recursive);
	std::string cows;
	for (const char* x : {"-1.3", "0", "1.3"})
		cows += std::string(cows.empty() ? "" : ",") + R"({"PlaceIdentifier": {"TextureIdentifier": "First", "TypeIdentifier": "Cow"},)" +
			R"( "Positon": {"x": )" + x + R"(, "y": 0, "z": 2.6}, "Quaternion": {"x": 0, "y": 0, "z": 0, "w": 1}, "IsHiding": false})";
	std::string level = LambBarnLevel;
	level.replace(level.find("COWS"), 4, cows);
	const std::string lamb = R"({"TextureIdentifier": "First", "TypeIdentifier": "Lamb"})";
	for (std::size_t at = level.find("LAMB"); at != std::string::npos; at = level.find("LAMB"))
		level.replace(at, 4, lamb);
	std::ofstream(assets / "levels" / "Level_01.json") << level;
	return assets;
}

TEST(LittleHouseLevel, StepBackOnAnEarlierReleasedAnimalTakesTheLastOneBackInside)
{
	TempDataDir dir;
	Kestrane::Content::GameContentOptions content;
	content.assetsDir = AssetsWithLambBarn(dir).string();
	Rig game(dir, content);
	ASSERT_TRUE(game.RunUntilLevel(3));
	game.runtime->RunFor(3.0F);
	const auto houses = game.runtime->FindObjectsOfType<LittleHouseController>();
	ASSERT_EQ(houses.size(), 1U);
	LittleHouseController& house = *houses.front();
	auto* spot = house.gameObject().TryGetComponent<LittleHouseFreeSpaceChecker>();
	auto& placer = game.runtime->scenes().TryGetSceneContainer()->Resolve<IPlacer>();
	auto released = [&](const AnimalFacade* previous) {
		return game.runtime->RunUntil(
			[&] { return house.LastAnimal() != nullptr && house.LastAnimal() != previous && !house.IsReleasing(); }, 60 * 10);
	};

	// The first cow's leaving lets a lamb out; it waits behind the middle cow.
	ASSERT_TRUE(game.Tap("Cow_First0"));
	ASSERT_TRUE(released(nullptr));
	AnimalFacade* first = house.LastAnimal();
	ASSERT_TRUE(game.Tap("Cow_First1"));
	game.runtime->RunFor(2.0F);
	EXPECT_EQ(house.Index(), 1);
	ASSERT_TRUE(game.Tap(first->gameObject().name()));
	ASSERT_TRUE(released(first));
	AnimalFacade* second = house.LastAnimal();
	ASSERT_EQ(house.Index(), 2);

	// On the last released animal itself the barn changes nothing.
	house.OnBoosterUsedHandler(*second);
	second->MovementInPuzzleZone()->TeleportToInitPoint();
	game.runtime->RunFor(0.1F);
	EXPECT_EQ(house.Index(), 2);
	EXPECT_EQ(house.LastAnimal(), second);

	// Step back brings the first lamb back to the spot: the second goes back inside and comes out later.
	ASSERT_TRUE(game.runtime->RunUntil(
		[&] { return placer.GetLastReadyPlaceWithAnimal() != nullptr && placer.GetLastReadyPlaceWithAnimal()->Occupied() == first; }, 60 * 10));
	ASSERT_TRUE(game.runtime->scenes().TryGetSceneContainer()->Resolve<ReturnToInitPointBooster>().Use());
	game.runtime->RunFor(0.1F);
	EXPECT_TRUE(spot->IsPositionHouseCheckSpace(first->transform().position()));
	EXPECT_EQ(house.LastAnimal(), nullptr);
	EXPECT_EQ(house.Index(), 1);
	EXPECT_EQ(house.CountLeft(), 2);
	EXPECT_EQ(house.gameObject().TryGetComponentInChildren<engine::Text>(true)->text(), "2");
	// A second take-back finds nothing to take.
	house.OnBoosterUsedHandler(*first);
	first->MovementInPuzzleZone()->TeleportToInitPoint();
	game.runtime->RunFor(0.1F);
	EXPECT_EQ(house.Index(), 1);
}

}
