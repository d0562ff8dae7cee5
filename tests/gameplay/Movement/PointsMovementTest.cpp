/*
 * Drives a body along lists of points in a simulated runtime and checks where it stands, whether
 * it still counts as moving and when its arrival event fires. Each test builds its own rig, which
 * notes the moving state at each arrival, so the number of entries is also the number of arrivals.
 * A target is set first, then frames are run, and the expected positions follow from 0.25 units a
 * frame.
 */
#include "gameplay/Movement/PointsMovement.h"

#include "gameplay/Movement/MovementTestKit.h"

#include <vector>

namespace {

using Kestrane::GameLogic::PointsMovement;
using MovementTestKit::ExpectNear;
using engine::Vector3;

// 2 units a second at 0.125 s a frame: 0.25 units a frame.
constexpr float Step = 0.125F;

struct Bus {
	engine::Runtime runtime;
	engine::GameObject* object = nullptr;
	engine::Rigidbody* body = nullptr;
	PointsMovement* movement = nullptr;
	std::vector<bool> movingWhenAnnounced;

	// The handler keeps `this`, so a rig must stay where it was built. The closing frame runs with
	// no target set and leaves the body at the origin.
	Bus()
	{
		// Frame counts in the tests, such as four frames for one unit, need exactly one step per
		// frame.
		runtime.time().SetOneStepPerFrame(true);
		object = &runtime.CreateGameObject("Bus");
		body = &object->AddComponent<engine::Rigidbody>();
		movement = &object->AddComponent<PointsMovement>(2.0F, 90.0F, *body);
		movement->DestinationReached.Add([this](PointsMovement& reached) {
			EXPECT_EQ(&reached, movement);
			movingWhenAnnounced.push_back(reached.IsMoving());
		});
		runtime.Frame(Step);
	}
};

TEST(PointsMovement, AnnouncesEachOfThreeMovesOnceWhileStillMoving)
{
	Bus bus;
	const Vector3 stops[] = {{0, 0, 1}, {1, 0, 1}, {1, 0, 3}};
	int frames = 0;
	for (const Vector3& stop : stops) {
		const std::vector<Vector3> points{stop};
		bus.movement->SetMovementTarget(points);
		EXPECT_TRUE(bus.movement->IsMoving());
		const std::size_t before = bus.movingWhenAnnounced.size();
		// Despite its name, frames counts the legs that arrived within the limit. The legs are 1,
		// 1 and 2 units long, so they take about 4, 4 and 8 frames.
		frames += bus.runtime.RunUntil([&] { return bus.movingWhenAnnounced.size() > before; }, 100, Step) ? 1 : 0;
		EXPECT_FALSE(bus.movement->IsMoving());
		ExpectNear(bus.body->position(), stop);
		// If the event fired again after the arrival, these idle frames would add another entry.
		bus.runtime.RunFrames(5, Step);
	}
	EXPECT_EQ(frames, 3);
	EXPECT_EQ(bus.movingWhenAnnounced, (std::vector<bool>{true, true, true}));
	EXPECT_EQ(bus.body->rotation(), engine::math::Identity) << "buses do not turn while they drive";
}

TEST(PointsMovement, MovesOnFramesBySpeedTimesTheFrameTime)
{
	Bus bus;
	const std::vector<Vector3> points{{0, 0, 10}, {10, 0, 10}};
	bus.movement->SetMovementTarget(points);
	bus.runtime.RunFrames(4, Step);
	ExpectNear(bus.body->position(), {0, 0, 1});
	// 4 + 36 frames at 0.25 units make 10, exactly the first point; the second is still ahead, so
	// the move goes on.
	bus.runtime.RunFrames(36, Step);
	ExpectNear(bus.body->position(), {0, 0, 10});
	EXPECT_TRUE(bus.movement->IsMoving());
	EXPECT_TRUE(bus.movingWhenAnnounced.empty()) << "only the last point is announced";
}

TEST(PointsMovement, AnEmptyListStaysMovingWithoutAnArrival)
{
	Bus bus;
	bus.movement->SetMovementTarget({});
	bus.runtime.RunFrames(10, Step);
	EXPECT_TRUE(bus.movement->IsMoving());
	EXPECT_TRUE(bus.movingWhenAnnounced.empty());
	ExpectNear(bus.body->position(), {0, 0, 0});
}

TEST(PointsMovement, TakesACopyOfThePoints)
{
	Bus bus;
	std::vector<Vector3> points{{0, 0, 0.5F}};
	bus.movement->SetMovementTarget(points);
	points[0] = {5, 0, 5};
	bus.runtime.RunFrames(2, Step);
	ExpectNear(bus.body->position(), {0, 0, 0.5F});
	EXPECT_EQ(bus.movingWhenAnnounced.size(), 1U);
}

TEST(PointsMovement, AListenerMaySendTheBodyOnAndUnsubscribeDuringTheArrival)
{
	Bus bus;
	const std::vector<Vector3> home{{0, 0, 0}};
	int midCalls = 0;
	// Declared ahead of the handler, which captures it by reference in order to remove itself.
	engine::HandlerKey mid;
	mid = bus.movement->DestinationReached.Add([&](PointsMovement& movement) {
		++midCalls;
		movement.DestinationReached.Remove(mid);
		movement.SetMovementTarget(home);
	});
	const std::vector<Vector3> away{{0, 0, 1}};
	bus.movement->SetMovementTarget(away);
	ASSERT_TRUE(bus.runtime.RunUntil([&] { return midCalls == 1; }, 100, Step));
	EXPECT_TRUE(bus.movement->IsMoving()) << "the move started in the arrival keeps going";
	ASSERT_TRUE(bus.runtime.RunUntil([&] { return bus.movingWhenAnnounced.size() == 2; }, 100, Step));
	EXPECT_EQ(midCalls, 1);
	EXPECT_FALSE(bus.movement->IsMoving());
	ExpectNear(bus.body->position(), {0, 0, 0});
}

TEST(PointsMovement, ADestroyedBodyOrBusEndsTheMoveQuietly)
{
	{
		Bus bus;
		auto& separateBody = bus.runtime.CreateGameObject("Saucer").AddComponent<engine::Rigidbody>();
		auto& movement = bus.object->AddComponent<PointsMovement>(2.0F, 0.0F, separateBody);
		int reached = 0;
		movement.DestinationReached.Add([&](PointsMovement&) { ++reached; });
		// The point is closer than the 0.25 units of one frame, so a single frame with a live body
		// would arrive.
		const std::vector<Vector3> points{{0, 0, 0.1F}};
		movement.SetMovementTarget(points);
		bus.runtime.Destroy(separateBody.gameObject());
		bus.runtime.FlushDestroys();
		bus.runtime.RunFrames(5, Step);
		EXPECT_EQ(reached, 0);
		EXPECT_TRUE(movement.IsMoving());
	}
	{
		Bus bus;
		const std::vector<Vector3> points{{0, 0, 5}};
		bus.movement->SetMovementTarget(points);
		bus.runtime.RunFrames(2, Step);
		bus.runtime.Destroy(*bus.object);
		bus.runtime.RunFrames(5, Step);
		EXPECT_TRUE(bus.movingWhenAnnounced.empty());
	}
}

}
