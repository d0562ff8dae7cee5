#include "tests/game/TapPlayer.h"

#include "content/Templates/LittleHouseTemplate.h"
#include "gameplay/Animal/Collision/AnimalCollisionHandler.h"
#include "gameplay/Animal/LittleHouse/LittleHouseController.h"
#include "gameplay/Animal/LittleHouse/LittleHouseFreeSpaceChecker.h"

#include "engine/ui/Text.h"

#include <gtest/gtest.h>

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

TEST(LittleHouseLevel, StepBackOnAnEarlierReleasedAnimalTakesTheLastOneBackInside)
{
	BarnLevel level;
	ASSERT_NE(level.house, nullptr);
	Rig& game = *level.game;
	// The chicken in front of the spot goes first; its leaving lets the pig out, which can then walk off.
	ASSERT_TRUE(game.Tap("Chicken_First1"));
	ASSERT_TRUE(game.runtime->RunUntil([&] { return level.house->LastAnimal() != nullptr && !level.house->IsReleasing(); }, 60 * 10));
	AnimalFacade* pig = level.house->LastAnimal();
	ASSERT_TRUE(game.Tap(pig->gameObject().name()));
	ASSERT_TRUE(game.runtime->RunUntil(
		[&] { return level.house->LastAnimal() != pig && level.house->LastAnimal() != nullptr && !level.house->IsReleasing(); }, 60 * 10));
	AnimalFacade* cow = level.house->LastAnimal();
	ASSERT_EQ(level.house->Index(), 2);

	// On the last released animal itself the barn changes nothing.
	level.house->OnBoosterUsedHandler(*cow);
	cow->MovementInPuzzleZone()->TeleportToInitPoint();
	game.runtime->RunFor(0.1F);
	EXPECT_EQ(level.house->Index(), 2);
	EXPECT_EQ(level.house->LastAnimal(), cow);

	// The pig comes back to the spot: the cow goes back inside and comes out again later.
	ASSERT_TRUE(game.runtime->RunUntil([&] { return pig->PlaceOccupant()->place() != nullptr; }, 60 * 10));
	level.house->OnBoosterUsedHandler(*pig);
	pig->MovementInPuzzleZone()->TeleportToInitPoint();
	game.runtime->RunFor(0.1F);
	EXPECT_EQ(level.house->LastAnimal(), nullptr);
	EXPECT_EQ(level.house->Index(), 1);
	EXPECT_EQ(level.house->CountLeft(), 1);
	EXPECT_EQ(level.Label(), "1");
	// A second take-back finds nothing to take.
	level.house->OnBoosterUsedHandler(*pig);
	pig->MovementInPuzzleZone()->TeleportToInitPoint();
	game.runtime->RunFor(0.1F);
	EXPECT_EQ(level.house->Index(), 1);
}

}
