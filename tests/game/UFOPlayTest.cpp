/*
 * Plays the saucer booster through a running level: using it arms the zone's animals, a tap on an
 * armed one calls the saucer, and the saucer carries that animal to a place. The tests reach the
 * booster as entry 2 of the level's list and step back as entry 0, so both depend on that order.
 * State is shared between booster, click handlers, zone, placer and saucer, and the tests read all
 * of them after each step. Game time moves when a test runs the runtime, so checks right after a
 * call see its immediate effect.
 */
#include "tests/game/BoosterLevelKit.h"

#include "gameplay/Animal/AnimalPlaceOccupant.h"
#include "gameplay/Animal/Animation/AnimalAnimatorHandler.h"
#include "gameplay/Animal/Collision/AnimalHandlingPuzzleZoneCollision.h"
#include "gameplay/Animal/Hider/AnimalHider.h"
#include "gameplay/Animal/MovementLogic/AnimalMovementInPuzzleZone.h"
#include "gameplay/Boosters/UFOBooster.h"
#include "gameplay/UFO/UFOController.h"

#include "engine/Transform.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace Kestrane::GameLogic;
using BoosterPlay::BackRowPigs;
using BoosterPlay::PigsAndCows;
using BoosterPlay::Requests;

// Compares addresses, so it asks for this very animal and not for one with an equal name.
bool Contains(const std::vector<AnimalFacade*>& animals, const AnimalFacade* animal)
{
	return std::find(animals.begin(), animals.end(), animal) != animals.end();
}

TEST(UFOBooster, ArmsTheStandingZoneAnimalsAndCancelPutsThemBack)
{
	PigsAndCows level;
	auto& game = *level.game;
	const auto pigs = BackRowPigs(game);
	// One pig on its way to a place is not armed; it is no longer in the zone either.
	ASSERT_TRUE(game.Tap(pigs[0]->gameObject().name()));
	// A tenth of a second leaves the tapped pig still walking when the booster is used, which is
	// the state under test.
	game.runtime->RunFor(0.1F);
	IBooster& ufo = *level.level().Boosters()[2];
	auto* typed = dynamic_cast<UFOBooster*>(&ufo);
	ASSERT_NE(typed, nullptr);
	int used = 0;
	typed->OnUsed.Add([&] { ++used; });

	ASSERT_TRUE(ufo.Use());
	EXPECT_EQ(used, 1);
	// Checked on its own because the loop below can judge no animal that the zone list has already
	// dropped.
	EXPECT_FALSE(pigs[0]->ClickHandler()->isUFOMode());
	// Every zone animal that stands on its start point is armed; the walker is not.
	for (AnimalFacade* animal : level.level().Zone().AnimalInZone())
		EXPECT_EQ(animal->ClickHandler()->isUFOMode(), animal != pigs[0]) << animal->gameObject().name();
	EXPECT_TRUE(pigs[1]->ClickHandler()->isUFOMode());
	// The pulse is an animation, so time has to pass before the scale can differ from 1.
	game.runtime->RunFor(0.5F);
	EXPECT_LT(pigs[1]->Animator()->bouncer().transform->localScale().x, 1.0F) << "the armed animal pulses";
	// Use() alone sends no request. The carrying test finds exactly one once the saucer has picked
	// its animal up.
	EXPECT_EQ(Requests(*game.runtime, "use_booster_UFO"), 0) << "arming is silent";

	EXPECT_TRUE(ufo.Cancel());
	for (AnimalFacade* animal : level.level().Zone().AnimalInZone())
		EXPECT_FALSE(animal->ClickHandler()->isUFOMode()) << animal->gameObject().name();
	// The scale must come back to 1 and not freeze at the size the pulse had when it was
	// cancelled.
	game.runtime->RunFor(1.0F);
	EXPECT_FLOAT_EQ(pigs[1]->Animator()->bouncer().transform->localScale().x, 1.0F);
	// Cancelled, a tap is an ordinary tap again.
	ASSERT_TRUE(game.Tap(pigs[1]->gameObject().name()));
	game.runtime->RunFor(0.2F);
	// Having a place proves that the tap sent the pig walking, as a tap on an armed animal would
	// leave place() null while it waits for the saucer.
	EXPECT_NE(pigs[1]->PlaceOccupant()->place(), nullptr);
}

TEST(UFOBooster, RefusesWithoutAFreePlace)
{
	PigsAndCows level;
	auto& game = *level.game;
	const auto pigs = BackRowPigs(game);
	// Five pigs on the five open places and the cow bus at the stop: every open place is taken.
	level.Seat(pigs);
	// Checked first so that the refusal below can be put down to the full row.
	EXPECT_EQ(level.level().Placer().GetFreePlace(), nullptr);
	EXPECT_FALSE(level.level().Boosters()[2]->Use());
	for (AnimalFacade* animal : level.level().Zone().AnimalInZone())
		EXPECT_FALSE(animal->ClickHandler()->isUFOMode());
}

TEST(UFOBooster, WithEveryZoneAnimalInABoxIsUsedButArmsNobody)
{
	// Builds its own level with three boxed pigs, at x = -1.3, 0 and 1.3, since the shared level
	// has animals standing in the open.
	BootTest::TempDataDir dir;
	std::vector<std::string> animals;
	for (int i = 0; i < 3; ++i)
		animals.push_back(BoosterPlay::AnimalRecord("Pig", -1.3F + 1.3F * static_cast<float>(i), 2.6F, false, true));
	Kestrane::Content::GameContentOptions content;
	content.assetsDir =
		BoosterPlay::AssetsWithLevel(dir, 1, BoosterPlay::LevelText(animals, {BoosterPlay::BusRecord("Pig")})).string();
	LevelPlay::Rig game(dir, content);
	ASSERT_TRUE(game.RunUntilLevel(3));
	game.runtime->RunFor(3.0F);
	BoosterPlay::Level level(game);
	// Boxed animals still count as zone animals. Without this check an empty zone would pass the
	// loop at the end without testing anything.
	ASSERT_EQ(level.Zone().AnimalsInZoneCount(), 3);
	auto* ufo = dynamic_cast<UFOBooster*>(level.Boosters()[2]);
	ASSERT_NE(ufo, nullptr);
	int used = 0;
	ufo->OnUsed.Add([&] { ++used; });
	// True here means that the booster was spent, not that an animal was armed. A full row, by
	// contrast, makes Use() return false.
	EXPECT_TRUE(ufo->Use());
	EXPECT_EQ(used, 1);
	for (AnimalFacade* animal : level.Zone().AnimalInZone()) {
		EXPECT_TRUE(animal->Hider()->IsHiding()) << animal->gameObject().name();
		EXPECT_FALSE(animal->ClickHandler()->isUFOMode()) << animal->gameObject().name();
	}
}

TEST(UFOController, LiftsTheChosenAnimalAndSetsItDownOnAFreePlaceAsASettledAnimal)
{
	PigsAndCows level;
	auto& game = *level.game;
	const auto pigs = BackRowPigs(game);
	IUFOController& saucer = level.level().Saucer();
	auto* controller = dynamic_cast<UFOController*>(&saucer);
	ASSERT_NE(controller, nullptr);
	// Taken before the saucer moves, as both the hover height and the return flight are measured
	// against it.
	const engine::Vector3 home = controller->transform().position();
	IPlacer& placer = level.level().Placer();
	// Asked before the choice, because the choice reserves this place and GetFreePlace() then
	// names another.
	Place* expectedPlace = placer.GetFreePlace();
	int chosen = 0;
	std::vector<AnimalFacade*> pickedWhilePlaced;
	saucer.OnAnimalChosen().Add([&] { ++chosen; });
	// The picked animal is recorded inside the callback, since PickedAnimal() is null again by the
	// time the wait below returns.
	saucer.OnAnimalPlaced().Add([&] { pickedWhilePlaced.push_back(saucer.PickedAnimal()); });

	ASSERT_TRUE(level.level().Boosters()[2]->Use());
	AnimalFacade* pig = pigs[2];
	ASSERT_TRUE(game.Tap(pig->gameObject().name()));
	EXPECT_EQ(chosen, 1);
	EXPECT_TRUE(saucer.IsBusy());
	EXPECT_TRUE(game.log.Contains(engine::LogLevel::Info, "UFO is moving to: " + pig->gameObject().name()));
	// The place is held for the drop from the choice on.
	EXPECT_EQ(expectedPlace->PlaceState(), PlaceState::Occupied);
	EXPECT_NE(placer.GetFreePlace(), expectedPlace);
	for (AnimalFacade* animal : level.level().Zone().AnimalInZone())
		EXPECT_FALSE(animal->ClickHandler()->isUFOMode()) << "every animal is back to normal after a choice";
	EXPECT_FALSE(pig->ClickHandler()->isEnabled()) << "the chosen one ignores taps while carried";

	// Hovering above the animal at the home height, the saucer lifts it out of the zone.
	ASSERT_TRUE(game.runtime->RunUntil([&] { return saucer.PickedAnimal() == pig; }, 60 * 10));
	const engine::Vector3 above = controller->transform().position();
	// Measured against the pig's start point and not its current position, which changes as it is
	// lifted.
	EXPECT_NEAR(above.x, pig->MovementInPuzzleZone()->InitPoint.x, 0.15F);
	EXPECT_NEAR(above.y, home.y, 0.15F);
	EXPECT_FALSE(Contains(level.level().Zone().AnimalInZone(), pig));
	EXPECT_TRUE(pig->HandlingPuzzleZoneCollision()->IsOutOfPuzzleZone());
	EXPECT_EQ(BoosterPlay::LayerName(pig->gameObject()), "AnimalOutZone");
	EXPECT_EQ(Requests(*game.runtime, "use_booster_UFO"), 1);

	ASSERT_TRUE(game.runtime->RunUntil([&] { return !pickedWhilePlaced.empty(); }, 60 * 10));
	EXPECT_EQ(pickedWhilePlaced.front(), pig) << "PickedAnimal still names the animal during OnAnimalPlaced";
	EXPECT_EQ(saucer.PickedAnimal(), nullptr);
	EXPECT_FALSE(saucer.IsBusy());
	// The place goes from Occupied, held since the choice, to OccupiedReady once the pig is down.
	EXPECT_EQ(expectedPlace->PlaceState(), PlaceState::OccupiedReady);
	EXPECT_EQ(expectedPlace->Occupied(), pig);
	EXPECT_NEAR(pig->transform().position().x, expectedPlace->transform().position().x, 0.15F);
	EXPECT_NEAR(pig->transform().position().z, expectedPlace->transform().position().z, 0.15F);
	EXPECT_NEAR(pig->transform().position().y, expectedPlace->transform().position().y, 0.05F);
	EXPECT_EQ(pig->PlaceOccupant()->place(), expectedPlace);
	// Target and place must agree as they would after a walk, though the pig was carried. Step
	// back is then tried on this state below.
	EXPECT_EQ(pig->MovementInPuzzleZone()->Target(), &expectedPlace->transform());
	EXPECT_TRUE(pig->MovementInPuzzleZone()->IsDestinationReached());
	EXPECT_TRUE(pig->ClickHandler()->isEnabled());
	EXPECT_EQ(placer.GetLastReadyPlaceWithAnimal(), expectedPlace);
	EXPECT_TRUE(game.log.Contains(engine::LogLevel::Info, "UFO is moving to: home"));
	// The saucer stops being busy at the drop, so the flight home needs a wait of its own.
	ASSERT_TRUE(game.runtime->RunUntil(
		[&] { return engine::math::Distance(controller->transform().position(), home) < 0.1F; }, 60 * 10));

	// Step back treats it as a walked animal: home again, its place free.
	ASSERT_TRUE(level.level().Boosters()[0]->Use());
	// No frame runs between Use() and these checks, so step back has to restore the pig, its place
	// and its layer at once.
	EXPECT_TRUE(pig->MovementInPuzzleZone()->IsOnInitPosition());
	EXPECT_EQ(expectedPlace->PlaceState(), PlaceState::Free);
	EXPECT_TRUE(Contains(level.level().Zone().AnimalInZone(), pig));
	EXPECT_EQ(BoosterPlay::LayerName(pig->gameObject()), "AnimalInZone");
}

TEST(UFOController, IgnoresAChoiceWhileBusyAndRefusesOneWithoutAFreePlace)
{
	PigsAndCows level;
	auto& game = *level.game;
	const auto pigs = BackRowPigs(game);
	IUFOController& saucer = level.level().Saucer();
	IBooster& ufo = *level.level().Boosters()[2];
	int chosen = 0;
	saucer.OnAnimalChosen().Add([&] { ++chosen; });

	ASSERT_TRUE(ufo.Use());
	ASSERT_TRUE(game.Tap(pigs[0]->gameObject().name()));
	ASSERT_TRUE(saucer.IsBusy());
	// Used once more while the saucer is on its way: the second choice is ignored and its animals stay armed.
	ASSERT_TRUE(ufo.Use());
	ASSERT_TRUE(game.Tap(pigs[1]->gameObject().name()));
	EXPECT_EQ(chosen, 1);
	EXPECT_TRUE(pigs[1]->ClickHandler()->isUFOMode());
	// The ignored tap must not turn into an ordinary one either, or the pig would walk off to a
	// place.
	EXPECT_EQ(pigs[1]->PlaceOccupant()->place(), nullptr);
	ASSERT_TRUE(game.runtime->RunUntil([&] { return !saucer.IsBusy(); }, 60 * 20));

	// With every open place taken, a choice is refused and the animals stay armed.
	IPlacer& placer = level.level().Placer();
	std::vector<Place*> reserved;
	// Each SetOccupied() takes one place out of the search, which is what ends this loop. One pig
	// is enough to hold them all, as only the reservation matters.
	while (Place* place = placer.GetFreePlace()) {
		place->SetOccupied(*pigs[4]);
		reserved.push_back(place);
	}
	ASSERT_TRUE(game.Tap(pigs[1]->gameObject().name()));
	EXPECT_EQ(chosen, 1);
	EXPECT_FALSE(saucer.IsBusy());
	EXPECT_TRUE(pigs[1]->ClickHandler()->isUFOMode());
	EXPECT_TRUE(game.log.Contains(engine::LogLevel::Warning, "There aren't free places for UFO: " + pigs[1]->gameObject().name()));
	// Frees just the places reserved here, so the one the first pig was set down on stays taken.
	for (Place* place : reserved)
		place->SetFree();
	// A place again: the same tap now calls the saucer.
	ASSERT_TRUE(game.Tap(pigs[1]->gameObject().name()));
	// The count rises without another Use(), so the arming outlasted both the ignored and the
	// refused choice.
	EXPECT_EQ(chosen, 2);
}

}
