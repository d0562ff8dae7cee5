/*
 * Checks movement through a list of points: the body walks to each in turn, lands on it exactly
 * and raises the arrival event in the tick that reaches the last. Most cases call SetPath, hand
 * the logic to the ticker with Drive and then run frames of Step seconds, so distances turn into
 * whole tick counts. Turning is a separate option that is off until SetApplyRotation enables it.
 * Stopping, empty lists and a destroyed body must all leave the arrival event silent.
 */
#include "gameplay/Movement/PointsMovementLogic.h"

#include "gameplay/Movement/MovementTestKit.h"

#include <memory>
#include <string>
#include <vector>

namespace {

using Kestrane::GameLogic::PointsMovementLogic;
using MovementTestKit::ExpectNear;
using MovementTestKit::Field;
using engine::Vector3;

// 1 unit a second at 0.125 s a frame: 8 ticks a unit, and 0.125 short of a point is never "close".
constexpr float Step = 0.125F;

TEST(PointsMovementLogic, VisitsEveryPointInOrderAndAnnouncesTheLastOnceInItsTick)
{
	Field field;
	PointsMovementLogic logic(1.0F, 90.0F, *field.body);
	int reached = 0;
	int reachedAtTick = -1;
	int tick = 0;
	logic.DestinationReached().Add([&] {
		++reached;
		reachedAtTick = tick;
	});
	// Three legs of one unit at 8 ticks each, so the last point is due in tick 24.
	logic.SetPath(std::vector<Vector3>{{0, 0, 1}, {1, 0, 1}, {1, 0, 0}});
	field.Drive(logic, false);

	struct Checkpoint {
		int tick;
		Vector3 position;
	};
	const Checkpoint checkpoints[] = {{4, {0, 0, 0.5F}}, {8, {0, 0, 1}}, {12, {0.5F, 0, 1}}, {16, {1, 0, 1}},
		{23, {1, 0, 0.125F}}, {24, {1, 0, 0}}};
	for (const Checkpoint& checkpoint : checkpoints) {
		while (tick < checkpoint.tick) {
			// Raised before the frame runs, so the handler records the number of the tick that is
			// in progress.
			++tick;
			field.runtime.Frame(Step);
		}
		SCOPED_TRACE("tick " + std::to_string(tick));
		ExpectNear(field.body->position(), checkpoint.position);
		// Tick 23 is one step short of the end and must still be silent; this catches an early
		// arrival.
		EXPECT_EQ(reached, tick < 24 ? 0 : 1);
	}
	EXPECT_EQ(reachedAtTick, 24);

	field.runtime.RunFrames(10, Step);
	EXPECT_EQ(reached, 1);
	ExpectNear(field.walker->transform().position(), {1, 0, 0});
	EXPECT_EQ(field.body->rotation(), engine::math::Identity) << "no turning unless asked";
}

TEST(PointsMovementLogic, ReachesAPointNearerThanOneStepInOneTick)
{
	Field field({2, 0, 2});
	PointsMovementLogic logic(1.0F, 90.0F, *field.body);
	int reached = 0;
	logic.DestinationReached().Add([&] { ++reached; });
	logic.SetPath(std::vector<Vector3>{{2.05F, 0, 2.05F}});
	field.Drive(logic, false);
	field.runtime.Frame(Step);
	// Compared exactly: the point is about 0.071 away, less than the step of 0.125, so the body
	// must be put on the point itself and not overshoot it.
	EXPECT_EQ(field.body->position(), Vector3(2.05F, 0, 2.05F));
	EXPECT_EQ(reached, 1);
}

TEST(PointsMovementLogic, TurnsTowardsThePointOnlyWhenAsked)
{
	struct Case {
		std::string name;
		bool applyRotation;
		// Degrees a second: 90 gives 11.25 a tick, so twelve ticks could turn 135 but must stop at
		// the 90 that face the point.
		float angularSpeed;
		Vector3 point;
		int ticks;
		Vector3 forward;
	};
	const Case cases[] = {
		{"no turning by default", false, 720.0F, {5, 0, 0}, 4, {0, 0, 1}},
		// 90 degrees a second at 0.125 s a tick: 45 degrees after four ticks.
		{"turns at most the angular step", true, 90.0F, {5, 0, 0}, 4, {0.70710678F, 0, 0.70710678F}},
		{"faces the point once turned far enough", true, 90.0F, {5, 0, 0}, 12, {1, 0, 0}},
		// The point lies behind, nearer than one step: the landing tick still faces the way it walked.
		{"the landing tick faces its walk", true, 100000.0F, {0, 0, -0.05F}, 1, {0, 0, -1}},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.name);
		Field field;
		PointsMovementLogic logic(1.0F, c.angularSpeed, *field.body);
		logic.SetApplyRotation(c.applyRotation);
		logic.SetPath(std::vector<Vector3>{c.point});
		field.Drive(logic, false);
		field.runtime.RunFrames(c.ticks, Step);
		ExpectNear(field.body->rotation() * engine::math::Forward, c.forward);
	}
}

TEST(PointsMovementLogic, StopEmptiesTheGivenListAndLaterTicksDoNothing)
{
	Field field;
	PointsMovementLogic logic(1.0F, 90.0F, *field.body);
	int reached = 0;
	logic.DestinationReached().Add([&] { ++reached; });
	// Shared with the logic so the test can look at the same list after Stop.
	auto points = std::make_shared<std::vector<Vector3>>(std::vector<Vector3>{{0, 0, 1}, {0, 0, 2}});
	logic.SetPath(points);
	field.Drive(logic, false);
	field.runtime.RunFrames(4, Step);
	logic.Stop();
	EXPECT_TRUE(points->empty()) << "the list itself is emptied";
	field.runtime.RunFrames(20, Step);
	ExpectNear(field.walker->transform().position(), {0, 0, 0.5F});
	EXPECT_EQ(reached, 0);

	// Stop does not disable the logic: the body resumes from z 0.5 and needs four ticks for the
	// remaining half unit.
	logic.SetPath(std::vector<Vector3>{{0, 0, 1}});
	field.runtime.RunFrames(4, Step);
	EXPECT_EQ(reached, 1);
}

TEST(PointsMovementLogic, AnEmptyListDoesNothing)
{
	Field field({1, 0, 1});
	PointsMovementLogic logic(1.0F, 90.0F, *field.body);
	int reached = 0;
	logic.DestinationReached().Add([&] { ++reached; });
	field.Drive(logic, false);
	field.runtime.RunFrames(3, Step);
	// The frames before this tick a logic with no path set, those after it one with an empty list.
	// Neither counts as an arrival.
	logic.SetPath(std::vector<Vector3>{});
	field.runtime.RunFrames(3, Step);
	ExpectNear(field.body->position(), {1, 0, 1});
	EXPECT_EQ(reached, 0);
}

TEST(PointsMovementLogic, AHandlerMayUnsubscribeItselfAndStartTheNextMove)
{
	Field field;
	PointsMovementLogic logic(1.0F, 90.0F, *field.body);
	int onceCalls = 0;
	int steadyCalls = 0;
	// Declared ahead of the handler, which captures it by reference and reads the key only when
	// raised, after Add has returned it.
	engine::HandlerKey once;
	once = logic.DestinationReached().Add([&] {
		++onceCalls;
		logic.DestinationReached().Remove(once);
		// The new path is set while the old arrival is still being announced and must survive the
		// end of that tick. From z 0.5 to 1 and back to 0 is 1.5 units, or twelve ticks.
		logic.SetPath(std::vector<Vector3>{{0, 0, 1}, {0, 0, 0}});
	});
	logic.DestinationReached().Add([&] { ++steadyCalls; });
	logic.SetPath(std::vector<Vector3>{{0, 0, 0.5F}});
	field.Drive(logic, false);

	field.runtime.RunFrames(4, Step);
	EXPECT_EQ(onceCalls, 1);
	EXPECT_EQ(steadyCalls, 1) << "a handler removed during a raise does not cut the others off";
	field.runtime.RunFrames(12, Step);
	EXPECT_EQ(onceCalls, 1);
	EXPECT_EQ(steadyCalls, 2);
	ExpectNear(field.body->position(), {0, 0, 0});
}

TEST(PointsMovementLogic, ADestroyedBodyIsLeftAlone)
{
	Field field;
	PointsMovementLogic logic(1.0F, 90.0F, *field.body);
	int reached = 0;
	logic.DestinationReached().Add([&] { ++reached; });
	// Turning is enabled so that both the position and the rotation of the missing body are put to
	// the test.
	logic.SetApplyRotation(true);
	// Nearer than one step, so a single tick on a live body would raise the event; a count of zero
	// shows that no tick got that far.
	logic.SetPath(std::vector<Vector3>{{0, 0, 0.05F}});
	field.Drive(logic, false);
	field.runtime.Destroy(*field.walker);
	field.runtime.FlushDestroys();
	field.runtime.RunFrames(3, Step);
	EXPECT_EQ(reached, 0);
}

}
