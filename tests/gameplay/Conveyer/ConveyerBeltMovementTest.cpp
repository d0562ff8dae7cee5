/*
 * Checks a belt that carries a ring of animal slots through a window of limited size. The helper
 * builds a straight path, one animal for each slot and the movement component; a test starts it
 * with Run, lets time pass in frames, and reads which animals are active or how far along the path
 * they are. The next slot comes into view whenever the belt has travelled one spacing. That takes
 * one second here, so elapsed seconds read directly as steps.
 */
#include "gameplay/Animal/AnimalFacade.h"
#include "gameplay/Conveyer/ConveyerBeltMovement.h"

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/Transform.h"
#include "engine/paths/BezierPath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

using namespace Kestrane::GameLogic;

constexpr float Frame = 1.0F / 60.0F;

// A straight run of `length` along x with its end point at the far end; the belt rides one spacing a second.
struct Belt {
	engine::Runtime runtime;
	ConveyerBeltMovement* belt = nullptr;
	std::vector<AnimalFacade*> animals;
	engine::BezierPath* path = nullptr;

	Belt(int ringSize, int window, float length = 5.2F)
	{
		engine::GameObject& root = runtime.CreateGameObject("Conveyor");
		engine::GameObject& pathObject = runtime.CreateGameObject("Path", &root.transform());
		path = &pathObject.AddComponent<engine::BezierPath>();
		// Control points at thirds of the length make the curve a straight, evenly paced line, so
		// the distance along the path equals x. For 5.2 they lie at 0, about 1.73, about 3.47 and
		// 5.2.
		path->SetControlPoints({{0, 0, 0}, {length / 3.0F, 0, 0}, {length * 2.0F / 3.0F, 0, 0}, {length, 0, 0}}, false);
		engine::GameObject& end = runtime.CreateGameObject("EndPoint", &root.transform());
		end.transform().SetPosition({length, 0, 0});
		// A length of 5.2 and a window of 4 give 1.3. A window of 0 would divide by zero, so 1 is
		// used instead.
		const float spacing = window > 0 ? length / static_cast<float>(window) : 1.0F;
		// The spacing is passed as the speed, which is why one spacing takes one second whatever
		// the length and the window.
		belt = &root.AddComponent<ConveyerBeltMovement>(path, &end.transform(), nullptr, spacing, window);
		for (int slot = 0; slot < ringSize; ++slot) {
			engine::GameObject& animal = runtime.CreateGameObject("Animal" + std::to_string(slot));
			animals.push_back(&animal.AddComponent<AnimalFacade>());
			// Animals start inactive, so an active one has been shown by the belt.
			animal.SetActive(false);
			belt->Add(*animals.back());
		}
	}

	// The slots whose animals are shown.
	[[nodiscard]] std::vector<int> Shown() const
	{
		// The result is in slot order, not belt order: slots 3, 4, 5, 0 riding in a row come out
		// as 0, 3, 4, 5. Null entries stand for animals that a test has destroyed.
		std::vector<int> shown;
		for (std::size_t slot = 0; slot < animals.size(); ++slot)
			if (animals[slot] != nullptr && animals[slot]->gameObject().activeSelf())
				shown.push_back(static_cast<int>(slot));
		return shown;
	}

	void RunSeconds(float seconds)
	{
		// Rounded rather than cut, because a quotient such as 0.4 / Frame may come out just under
		// 24 and a plain cast would then lose a frame.
		for (int frame = 0; frame < static_cast<int>(std::lround(seconds / Frame)); ++frame)
			runtime.Frame(Frame);
	}

	[[nodiscard]] float DistanceOf(int slot) const { return path->GetClosestDistance(animals[static_cast<std::size_t>(slot)]->transform().position()); }
};

TEST(ConveyerBeltMovement, RepeatWrapsIntoTheRing)
{
	struct Case {
		float x;
		int count;
		int slot;
	};
	// Negative positions wrap from the end: -5 in 4 is -5 + 8 = 3. An empty ring and values that
	// are not finite give slot 0.
	const Case cases[] = {{-1, 4, 3}, {0, 4, 0}, {4, 4, 0}, {5, 4, 1}, {-5, 4, 3}, {2, 0, 0}, {std::numeric_limits<float>::quiet_NaN(), 4, 0},
		{std::numeric_limits<float>::infinity(), 4, 0}};
	for (const Case& test : cases) {
		SCOPED_TRACE(std::to_string(test.x) + " in " + std::to_string(test.count));
		EXPECT_EQ(ConveyerBeltMovement::Repeat(test.x, test.count), test.slot);
	}
}

TEST(ConveyerBeltMovement, ShowsAWindowThatFillsOneSlotPerSpacingThenMovesOnInRingOrder)
{
	struct Case {
		int ring;
		int window;
		std::vector<std::vector<int>> shownEachSecond;
	};
	// Row n is read n + 0.5 seconds after Run. In the first case slot 0 leaves as slot 4 enters at
	// 4 s, and at 6 s slot 0 comes in again behind slot 5.
	const Case cases[] = {
		{6, 4, {{0}, {0, 1}, {0, 1, 2}, {0, 1, 2, 3}, {1, 2, 3, 4}, {2, 3, 4, 5}, {0, 3, 4, 5}, {0, 1, 4, 5}}},
		// Fewer animals than the window: all of them, for good.
		{2, 4, {{0}, {0, 1}, {0, 1}, {0, 1}, {0, 1}, {0, 1}}},
		{3, 1, {{0}, {1}, {2}, {0}, {1}}},
	};
	for (const Case& test : cases) {
		SCOPED_TRACE(std::to_string(test.ring) + " animals, window " + std::to_string(test.window));
		Belt belt(test.ring, test.window);
		// A frame before Run must show nothing, so the belt does not start by itself.
		belt.runtime.Frame(Frame);
		EXPECT_TRUE(belt.Shown().empty());
		belt.belt->Run();
		// Half a spacing in, away from the moments of the steps.
		belt.RunSeconds(0.5F);
		for (std::size_t second = 0; second < test.shownEachSecond.size(); ++second) {
			SCOPED_TRACE(second);
			EXPECT_EQ(belt.Shown(), test.shownEachSecond[second]);
			belt.RunSeconds(1.0F);
		}
	}
}

TEST(ConveyerBeltMovement, ShownAnimalsRideOneSpacingApartFromThePathStartAndStandOnTheirPlace)
{
	Belt belt(6, 4);
	belt.belt->Run();
	// No frame has passed since Run, so the first animal is placed at the path's start inside that
	// call.
	EXPECT_NEAR(belt.animals[0]->transform().position().x, 0.0F, 1e-4F);
	// After 2.5 s slot 0 has travelled 2.5 * 1.3 = 3.25, slot 1 1.95 and slot 2 0.65.
	belt.RunSeconds(2.5F);
	const float spacing = belt.belt->distanceBetween();
	EXPECT_NEAR(spacing, 1.3F, 1e-3F);
	EXPECT_NEAR(belt.DistanceOf(0) - belt.DistanceOf(1), spacing, 0.05F);
	EXPECT_NEAR(belt.DistanceOf(1) - belt.DistanceOf(2), spacing, 0.05F);
	EXPECT_NEAR(belt.DistanceOf(0), 2.5F * spacing, 0.05F);
	// A stop freezes every animal where it is.
	const engine::Vector3 before = belt.animals[0]->transform().position();
	belt.belt->Stop();
	belt.RunSeconds(3.0F);
	EXPECT_EQ(belt.animals[0]->transform().position(), before);
	EXPECT_EQ(belt.Shown(), (std::vector<int>{0, 1, 2}));
}

TEST(ConveyerBeltMovement, EmptySlotsInViewAreSkippedInTheSameFrameUntilALiveAnimalShows)
{
	// With a window of 1 the spacing is the whole length, so a single animal is in view at a time.
	Belt belt(4, 1);
	ASSERT_EQ(belt.belt->Remove(*belt.animals[1]), 1);
	ASSERT_EQ(belt.belt->Remove(*belt.animals[2]), 2);
	EXPECT_EQ(belt.belt->GetLeftAnimals(), 2);
	belt.belt->Run();
	belt.RunSeconds(0.5F);
	EXPECT_EQ(belt.belt->indexesOnConveyer(), (std::vector<int>{0}));
	belt.RunSeconds(1.0F);
	// Slots 1 and 2 are empty: slot 3 came up at once (at 1 s), and the next step comes a full spacing later.
	EXPECT_EQ(belt.belt->indexesOnConveyer(), (std::vector<int>{3}));
	// This is 1.9 s after Run, just before the step due at 2 s. The 0.2 s after it pass that step,
	// and the ring wraps from slot 3 to slot 0.
	belt.RunSeconds(0.4F);
	EXPECT_EQ(belt.belt->indexesOnConveyer(), (std::vector<int>{3}));
	belt.RunSeconds(0.2F);
	EXPECT_EQ(belt.belt->indexesOnConveyer(), (std::vector<int>{0}));
}

TEST(ConveyerBeltMovement, RemovingAndPuttingBackKeepTheSlots)
{
	Belt belt(3, 4);
	AnimalFacade& stranger = belt.runtime.CreateGameObject("Stranger").AddComponent<AnimalFacade>();
	EXPECT_EQ(belt.belt->Remove(stranger), -1);
	EXPECT_EQ(belt.belt->GetLeftAnimals(), 3);
	EXPECT_EQ(belt.belt->Remove(*belt.animals[1]), 1);
	EXPECT_EQ(belt.belt->Remove(*belt.animals[1]), -1);
	EXPECT_EQ(belt.belt->GetLeftAnimals(), 2);
	// Insert takes the slot number that Remove returned, so the animal gets its old place back.
	// The -1 for an animal that is not on the belt is no slot.
	belt.belt->Insert(1, *belt.animals[1]);
	EXPECT_TRUE(belt.belt->Contains(*belt.animals[1]));
	EXPECT_EQ(belt.belt->GetLeftAnimals(), 3);
	// A destroyed animal no longer counts.
	belt.runtime.Destroy(belt.animals[2]->gameObject());
	belt.runtime.FlushDestroys();
	// The object is gone once the destroys are flushed, so the helper's pointer is cleared before
	// anything can follow it.
	belt.animals[2] = nullptr;
	EXPECT_EQ(belt.belt->GetLeftAnimals(), 2);
}

TEST(ConveyerBeltMovement, ABeltWithoutAnimalsOrSpacingNeverSteps)
{
	{
		Belt empty(0, 4);
		empty.belt->Run();
		empty.RunSeconds(3.0F);
		EXPECT_EQ(empty.belt->GetLeftAnimals(), 0);
		EXPECT_TRUE(empty.belt->indexesOnConveyer().empty());
	}
	{
		// There are three animals and the speed is 1, so the window of 0 alone keeps the belt
		// empty.
		Belt noWindow(3, 0);
		noWindow.belt->Run();
		noWindow.RunSeconds(3.0F);
		EXPECT_TRUE(noWindow.Shown().empty());
	}
}

}
