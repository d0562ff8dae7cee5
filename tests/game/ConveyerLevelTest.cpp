#include "tests/game/TapPlayer.h"
#include "tests/game/LevelSolver.h"

#include "gameplay/Animal/AnimalDestroyer.h"
#include "gameplay/Animal/Placing/IPlacer.h"
#include "gameplay/Animal/Placing/Place.h"
#include "gameplay/Boosters/ReturnToInitPointBooster.h"
#include "gameplay/Boosters/UFOBooster.h"
#include "gameplay/UFO/IUFOController.h"
#include "gameplay/Conveyer/ConveyerBeltMovement.h"
#include "gameplay/Conveyer/ConveyerController.h"

#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace Kestrane::GameLogic;
using BootTest::TempDataDir;
using LevelPlay::Rig;

// The first belt level (six cows and lambs on the belt behind two rows of pigs and chickens), booted,
// filled and running.
struct BeltLevel {
	TempDataDir dir;
	std::unique_ptr<Rig> game;
	ConveyerController* controller = nullptr;
	ConveyerBeltMovement* belt = nullptr;

	BeltLevel()
	{
		LevelPlay::StoreFirstLaunchAtLevel(dir, 14);
		game = std::make_unique<Rig>(dir);
		EXPECT_TRUE(game->RunUntilLevel(6));
		game->runtime->RunFor(3.0F);
		const auto belts = game->runtime->FindObjectsOfType<ConveyerController>();
		if (belts.size() == 1) {
			controller = belts.front();
			belt = controller->conveyerBelt();
		}
	}

	[[nodiscard]] std::string Label() const { return controller->gameObject().TryGetComponentInChildren<engine::Text>(true)->text(); }
	[[nodiscard]] AnimalFacade* Named(const std::string& name) const
	{
		for (AnimalFacade* animal : game->Animals())
			if (animal->gameObject().name() == name)
				return animal;
		return nullptr;
	}
};

TEST(ConveyerLevel, EveryReasonToStopHoldsTheBeltUntilItsOwnEnd)
{
	BeltLevel level;
	ASSERT_NE(level.controller, nullptr);
	ASSERT_TRUE(level.controller->IsFilled());
	EXPECT_TRUE(level.belt->isWorking());
	EXPECT_EQ(level.Label(), "6");

	// A zone animal walks out: the belt stops until it has crossed the border.
	ASSERT_TRUE(level.game->Tap("Pig_First0"));
	EXPECT_FALSE(level.belt->isWorking());
	EXPECT_EQ(level.controller->CountMovingAnimals(), 1);
	// The saucer chooses an animal meanwhile, and holds the belt on after the pig has left.
	level.controller->OnAnimalChosenHandler(nullptr);
	ASSERT_TRUE(level.game->runtime->RunUntil([&] { return level.controller->CountMovingAnimals() == 0; }, 60 * 5));
	EXPECT_FALSE(level.belt->isWorking());
	level.controller->OnAnimalPlacedHandler(nullptr);
	EXPECT_TRUE(level.belt->isWorking());
	EXPECT_EQ(level.controller->LeftAnimals(), 6);

	// A walker destroyed before the border holds the belt no longer.
	ASSERT_TRUE(level.game->Tap("Pig_First2"));
	EXPECT_FALSE(level.belt->isWorking());
	level.Named("Pig_First2")->AnimalDestroyer()->Destroy();
	level.game->runtime->RunFor(0.1F);
	EXPECT_EQ(level.controller->CountMovingAnimals(), 0);
	EXPECT_TRUE(level.belt->isWorking());
}

TEST(ConveyerLevel, StepBackOnABeltAnimalPutsItBackIntoItsOldSlot)
{
	BeltLevel level;
	ASSERT_NE(level.controller, nullptr);
	LevelPlay::TapPlayer player(*level.game);
	auto& scope = *level.game->runtime->scenes().TryGetSceneContainer();
	auto& placer = scope.Resolve<IPlacer>();
	// Play on until the animal that settled last on a place is one that walked off the belt (a lamb: the
	// cows board their bus at once).
	AnimalFacade* walker = nullptr;
	for (int round = 0; round < 400 && walker == nullptr; ++round) {
		player.TapOne();
		level.game->runtime->RunFor(0.4F);
		Place* last = placer.GetLastReadyPlaceWithAnimal();
		AnimalFacade* animal = last != nullptr ? last->Occupied() : nullptr;
		if (animal != nullptr && animal->PlaceIdentifierHolder()->PlaceIdentifier().ToString() == "Lamb_First")
			walker = animal;
	}
	ASSERT_NE(walker, nullptr);
	const int left = level.controller->LeftAnimals();
	EXPECT_FALSE(level.belt->Contains(*walker));
	EXPECT_EQ(level.Label(), std::to_string(left));

	ASSERT_TRUE(scope.Resolve<ReturnToInitPointBooster>().Use());
	EXPECT_TRUE(level.belt->Contains(*walker));
	EXPECT_EQ(level.controller->LeftAnimals(), left + 1);
	EXPECT_EQ(level.Label(), std::to_string(left + 1));
	// It stands where it was tapped, on the belt, and rides on from there.
	EXPECT_LT(walker->transform().position().z, 0.0F);
	const float x = walker->transform().position().x;
	level.game->runtime->RunFor(0.5F);
	if (walker->gameObject().activeSelf()) {
		EXPECT_GT(walker->transform().position().x, x);
	}
	// A second use finds it on the belt already and changes nothing.
	level.controller->OnBeforeUsedHandler(*walker);
	EXPECT_EQ(level.controller->LeftAnimals(), left + 1);
}

TEST(ConveyerLevel, ABeltAnimalInsideTheHatchCannotBeTapped)
{
	BeltLevel level;
	ASSERT_NE(level.controller, nullptr);
	int inside = 0;
	int outside = 0;
	for (int frame = 0; frame < 60 * 8; ++frame) {
		level.game->runtime->Frame(1.0F / 60.0F);
		for (AnimalFacade* animal : level.game->Animals()) {
			if (!level.belt->Contains(*animal))
				continue;
			// The hatch covers the belt's first 0.1 m; an animal coming out of it is clear a body's width on. The
			// contact is reported by the physics step after the animal came up, so its first frame is left out.
			const float x = animal->transform().position().x;
			if (x > -2.575F && x < -2.5F) {
				++inside;
				EXPECT_FALSE(animal->ClickHandler()->isEnabled()) << animal->gameObject().name() << " at " << x;
			} else if (x > -1.9F) {
				++outside;
				EXPECT_TRUE(animal->ClickHandler()->isEnabled()) << animal->gameObject().name() << " at " << x;
			}
		}
	}
	EXPECT_GT(inside, 0);
	EXPECT_GT(outside, 0);
}

TEST(ConveyerLevel, TheSaucerHoldsTheBeltAndTakesItsAnimalOff)
{
	BeltLevel level;
	ASSERT_NE(level.controller, nullptr);
	auto& scope = *level.game->runtime->scenes().TryGetSceneContainer();
	AnimalFacade* rider = nullptr;
	ASSERT_TRUE(level.game->runtime->RunUntil([&] {
		for (AnimalFacade* animal : level.game->Animals())
			if (level.belt->Contains(*animal) && animal->transform().position().x > -1.0F && animal->ClickHandler()->isEnabled())
				rider = animal;
		return rider != nullptr;
	}, 60 * 10));
	ASSERT_TRUE(scope.Resolve<UFOBooster>().Use());
	rider->ClickHandler()->OnClick();
	auto& saucer = scope.Resolve<IUFOController>();
	ASSERT_TRUE(saucer.IsBusy());
	EXPECT_FALSE(level.belt->isWorking());
	const engine::Vector3 held = rider->transform().position();
	ASSERT_TRUE(level.game->runtime->RunUntil([&] { return !saucer.IsBusy(); }, 60 * 20));
	EXPECT_FALSE(level.belt->Contains(*rider));
	EXPECT_EQ(level.controller->LeftAnimals(), 5);
	EXPECT_EQ(level.Label(), "5");
	EXPECT_TRUE(level.belt->isWorking());
	EXPECT_NE(rider->transform().position(), held);
}

// A belt animal tapped by a finger at any point of its ride (the belt carrying it, the window filling or
// full) takes a place and walks all the way to it.
TEST(ConveyerLevel, ABeltAnimalTappedAnywhereOnItsRideWalksToThePlaceItTakes)
{
	BeltLevel level;
	ASSERT_NE(level.controller, nullptr);
	LevelPlay::Solver solver(*level.game);
	LevelPlay::TapPlayer player(*level.game);
	int walked = 0;
	for (int offset = 0; offset < 400; offset += 11) {
		SCOPED_TRACE("tapped " + std::to_string(offset) + " frames after the level settled");
		solver.Start(14);
		auto* belt = level.game->runtime->TryFindObjectOfType<ConveyerController>()->conveyerBelt();
		level.game->runtime->RunFrames(offset);
		AnimalFacade* rider = nullptr;
		for (AnimalFacade* animal : level.game->Animals())
			if (rider == nullptr && belt->Contains(*animal) && player.CanTap(*animal))
				rider = animal;
		if (rider == nullptr)
			continue;
		ASSERT_TRUE(belt->isWorking());
		ASSERT_TRUE(level.game->Tap(rider->gameObject().name()));
		Place* held = rider->PlaceOccupant()->place();
		// A finger that lands on the pen next to a moving animal takes nothing.
		if (held == nullptr)
			continue;
		EXPECT_FALSE(belt->Contains(*rider));
		EXPECT_TRUE(level.game->runtime->RunUntil([&] { return held->PlaceState() == PlaceState::OccupiedReady; }, 60 * 15))
			<< rider->gameObject().name() << " holds a place and stands at " << engine::math::ToString(rider->transform().position());
		EXPECT_EQ(held->Occupied(), rider);
		++walked;
	}
	EXPECT_GT(walked, 12);
}

// The animals out of the belt's window are inactive, out of sight and out of a finger's reach: a tap that
// reaches one anyway changes nothing, and it walks out once the belt has brought it up and it is tapped.
TEST(ConveyerLevel, AnAnimalTheBeltKeepsOutOfSightTakesNoPlace)
{
	BeltLevel level;
	ASSERT_NE(level.controller, nullptr);
	auto& placer = level.game->runtime->scenes().TryGetSceneContainer()->Resolve<IPlacer>();
	AnimalFacade* hidden = nullptr;
	for (AnimalFacade* animal : level.game->runtime->FindObjectsOfType<AnimalFacade>(true))
		if (hidden == nullptr && level.belt->Contains(*animal) && !animal->gameObject().activeInHierarchy())
			hidden = animal;
	ASSERT_NE(hidden, nullptr);
	const Place* free = placer.GetFreePlace();
	hidden->ClickHandler()->OnClick();
	EXPECT_EQ(hidden->PlaceOccupant()->place(), nullptr);
	EXPECT_EQ(placer.GetFreePlace(), free);
	EXPECT_TRUE(level.belt->Contains(*hidden));
	EXPECT_TRUE(level.belt->isWorking());

	LevelPlay::TapPlayer player(*level.game);
	ASSERT_TRUE(level.game->runtime->RunUntil([&] { return player.CanTap(*hidden) && hidden->transform().position().x > -1.5F; }, 60 * 60));
	ASSERT_TRUE(level.game->Tap(hidden->gameObject().name()));
	Place* held = hidden->PlaceOccupant()->place();
	ASSERT_NE(held, nullptr);
	EXPECT_TRUE(level.game->runtime->RunUntil([&] { return held->PlaceState() == PlaceState::OccupiedReady; }, 60 * 15));
}

}
