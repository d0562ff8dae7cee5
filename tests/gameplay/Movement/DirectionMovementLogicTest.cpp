/*
 * Checks straight-line movement: each tick shifts the body by speed times direction times the
 * length of the step that ticked it. A Field supplies the runtime and body, Drive picks frame or
 * physics ticks, and RunFrames then moves time on. There is no destination, so the tests look at
 * positions and at the arrival event staying silent.
 */
#include "gameplay/Movement/DirectionMovementLogic.h"

#include "gameplay/Movement/MovementTestKit.h"

#include <string>

namespace {

using Kestrane::GameLogic::DirectionMovementLogic;
using MovementTestKit::ExpectNear;
using MovementTestKit::Field;
using engine::Vector3;

TEST(DirectionMovementLogic, MovesSpeedTimesTheStepOfEachTick)
{
	struct Case {
		std::string name;
		bool onPhysicsSteps;
		float frameSeconds;
		int frames;
		Vector3 direction;
		// Start (1, 0, 1) plus direction times 2 units a second: ten physics ticks are 0.2 s, so z
		// ends at 1.4 although the frames last 2.5 s.
		Vector3 landsAt;
	};
	// With one physics step per frame a physics tick covers the fixed 0.02 s whatever the frame time.
	const Case cases[] = {
		{"frame ticks, one second in total", false, 0.05F, 20, {0, 0, 1}, {1, 0, 3}},
		{"physics ticks, one second in total", true, 0.05F, 50, {0, 0, 1}, {1, 0, 3}},
		{"physics ticks ignore the frame time", true, 0.25F, 10, {0, 0, 1}, {1, 0, 1.4F}},
		{"frame ticks along x backwards", false, 0.125F, 4, {-1, 0, 0}, {0, 0, 1}},
		{"a zero direction stays", false, 0.125F, 4, {0, 0, 0}, {1, 0, 1}},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.name);
		Field field({1, 0, 1});
		DirectionMovementLogic logic(2.0F, *field.body);
		int reached = 0;
		logic.DestinationReached().Add([&] { ++reached; });
		logic.SetDirection(c.direction);
		field.Drive(logic, c.onPhysicsSteps);
		field.runtime.RunFrames(c.frames, c.frameSeconds);
		ExpectNear(field.body->position(), c.landsAt);
		EXPECT_EQ(reached, 0);
	}
}

TEST(DirectionMovementLogic, StopZeroesTheDirectionAndASecondDirectionGoesOn)
{
	Field field;
	DirectionMovementLogic logic(4.0F, *field.body);
	logic.SetDirection({1, 0, 0});
	field.Drive(logic, true);
	field.runtime.RunFrames(5, 0.02F);
	ExpectNear(field.body->position(), {0.4F, 0, 0});

	logic.Stop();
	EXPECT_EQ(logic.Direction(), Vector3(0, 0, 0));
	field.runtime.RunFrames(5, 0.02F);
	ExpectNear(field.walker->transform().position(), {0.4F, 0, 0});

	logic.SetDirection({0, 0, -1});
	// Speed is read at each tick: five ticks of 0.02 s now cover 0.1 units, not the 0.4 of the
	// first leg.
	logic.SetSpeed(1.0F);
	field.runtime.RunFrames(5, 0.02F);
	ExpectNear(field.walker->transform().position(), {0.4F, 0, -0.1F});
}

TEST(DirectionMovementLogic, ADestroyedBodyIsLeftAlone)
{
	Field field;
	DirectionMovementLogic logic(2.0F, *field.body);
	logic.SetDirection({0, 0, 1});
	field.Drive(logic, false);
	field.runtime.Destroy(*field.walker);
	field.runtime.FlushDestroys();
	field.runtime.RunFrames(3, 0.1F);
	// With the body gone there is no position to compare, so getting through these calls is the
	// check.
	logic.MoveTick();
	logic.Stop();
	SUCCEED();
}

}
