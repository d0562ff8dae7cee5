/*
 * Drives a body along a circular Bezier path, one physics tick at a time, and checks the phases of
 * a move: a straight approach to the path, travel along it, then the arrival. Ring holds the
 * scene, wires the logic to the ticker and counts arrivals. A test starts a move with
 * InitMovement, advances time with Tick or TickUntilArrived, and reads the body back through the
 * path's own queries. Targets lie at radius 4, inside the circle, so the logic has to find the
 * matching stop point on the path.
 */
#include "gameplay/Movement/PathMovementLogic.h"

#include "engine/paths/BezierPath.h"
#include "gameplay/Movement/MovementTestKit.h"

#include <cmath>
#include <memory>
#include <numbers>
#include <string>

namespace {

using Kestrane::GameLogic::PathMovementLogic;
using MovementTestKit::ExpectNear;
using MovementTestKit::Field;
using engine::Vector3;
namespace math = engine::math;

constexpr float Radius = 5.0F;
constexpr float Fixed = 0.02F;
// 5 units a second on physics steps of 0.02 s: 0.1 units a tick.
constexpr float Speed = 5.0F;
constexpr float PerTick = Speed * Fixed;
// Fast enough that every turn lands on its target in one tick.
constexpr float Instant = 100000.0F;

// The level's path as a closed circle of four cubic arcs around the origin, run counter-clockwise seen
// from above: time 0 is (5, 0, 0), heading towards +z.
struct Ring {
	// Declared first and so destroyed last: the logic refers to the body and the path, which live
	// in this runtime.
	Field field;
	engine::BezierPath* path = nullptr;
	std::unique_ptr<PathMovementLogic> logic;
	int reached = 0;

	// The body starts 1.05 units outside the path: ten approach ticks leave it 0.05 short, close enough.
	explicit Ring(float bodyTime, float angularSpeed = Instant) : field(AtTime(bodyTime, Radius + 1.05F))
	{
		path = &field.runtime.CreateGameObject("Path").AddComponent<engine::BezierPath>();
		EXPECT_TRUE(path->SetControlPoints(engine::BezierPath::CircleControlPoints(Radius), true));
		logic = std::make_unique<PathMovementLogic>(*path, Speed, angularSpeed, *field.body);
		// The handler captures this, so a Ring has to stay where it was built.
		logic->DestinationReached().Add([this] { ++reached; });
		field.Drive(*logic, true);
	}

	// A time is a fraction of the full turn: 0.25 at radius 4 gives an angle of 90 degrees and the
	// point (0, 0, 4).
	[[nodiscard]] static Vector3 AtTime(float time, float radius)
	{
		const float angle = 2.0F * std::numbers::pi_v<float> * time;
		return {radius * std::cos(angle), 0, radius * std::sin(angle)};
	}
	[[nodiscard]] Vector3 position() const { return field.body->position(); }
	[[nodiscard]] float time() const { return path->GetClosestTime(position()); }
	// Points towards growing times whichever way the body travels; callers flip it for a backward
	// move.
	[[nodiscard]] Vector3 tangent() const { return path->GetDirectionAtDistance(path->GetClosestDistance(position())); }
	[[nodiscard]] Vector3 forward() const { return field.body->rotation() * math::Forward; }
	[[nodiscard]] Vector3 up() const { return field.body->rotation() * math::Up; }
	void Tick(int ticks = 1) { field.runtime.RunFrames(ticks, Fixed); }
	// Ticks until the next arrival; false when it does not come within `maxTicks`.
	bool TickUntilArrived(int maxTicks = 2000)
	{
		// Compared with the count at entry, so the helper also works for a second move on the same
		// Ring.
		const int before = reached;
		for (int i = 0; i < maxTicks && reached == before; ++i)
			Tick();
		return reached > before;
	}
};

TEST(PathMovementLogic, EntersAtTheNearestPointAndFollowsThePathInTheSenseOfItsTimes)
{
	struct Case {
		std::string name;
		float bodyTime;
		float targetTime;
		// +1 for growing times, -1 for falling ones; it multiplies the expected advance and
		// facing.
		float sense;
		bool passesTheStart;
	};
	const Case cases[] = {
		{"a later target goes forwards, though backwards is shorter", 0.1F, 0.8F, 1.0F, false},
		{"an earlier target within half the path goes backwards", 0.7F, 0.4F, -1.0F, false},
		{"an earlier target more than half behind goes forwards over the end", 0.7F, 0.1F, 1.0F, true},
		{"just under half behind still goes backwards", 0.9F, 0.45F, -1.0F, false},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.name);
		Ring ring(c.bodyTime);
		const Vector3 target = Ring::AtTime(c.targetTime, 4.0F);
		const Vector3 start = ring.position();
		ring.logic->InitMovement(target);

		// Straight towards the path's nearest point, without turning.
		const Vector3 inwards = math::Normalize(ring.path->GetClosestPoint(start) - start);
		ring.Tick();
		ExpectNear(ring.position(), start + inwards * PerTick, 1e-3F);
		ring.Tick(9);
		ExpectNear(ring.position(), start + inwards * (10 * PerTick), 1e-3F);
		EXPECT_LT(math::Angle(math::Identity, ring.field.body->rotation()), 0.01F) << "no turning on the way";

		bool passedTheStart = false;
		int pathTicks = 0;
		// The cap ends the loop if no arrival comes. The longest case, 0.7 of about 31.4 units,
		// needs some 220 ticks.
		while (ring.reached == 0 && pathTicks < 1000) {
			const float before = ring.time();
			ring.Tick();
			++pathTicks;
			// The arrival tick does not move the body, so the advance check below would fail on
			// it.
			if (ring.reached > 0)
				break;
			float advance = ring.time() - before;
			// One tick advances the time by about 0.003, so a jump above 0.5 means the end was
			// crossed: from 0.999 to 0.002 the difference is -0.997, and taking off -1 leaves
			// 0.003.
			if (std::fabs(advance) > 0.5F) {
				passedTheStart = true;
				advance -= std::copysign(1.0F, advance);
			}
			ASSERT_NEAR(advance * ring.path->length(), c.sense * PerTick, 2e-3F) << "tick " << pathTicks;
			// Cubic arcs only approximate a circle, so the radius needs a little room.
			ASSERT_NEAR(glm::length(ring.position()), Radius, 2e-3F);
			ASSERT_GT(glm::dot(ring.forward(), ring.tangent() * c.sense), 0.9999F) << "faces its travel";
			ASSERT_GT(ring.up().y, 0.9999F) << "stands upright";
		}
		EXPECT_EQ(ring.reached, 1);
		EXPECT_EQ(passedTheStart, c.passesTheStart);
		// Adding 1 keeps the operand of fmod positive. Forwards from 0.7 to 0.1 gives -0.6 + 1 =
		// 0.4 of the path; backwards from 0.7 to 0.4 gives 1.3, which wraps to 0.3.
		const float arc = std::fmod(c.sense * (c.targetTime - c.bodyTime) + 1.0F, 1.0F) * ring.path->length();
		// It stops moving once within a squared distance of 0.5 of the stop point (0.71 units short of it)
		// and announces the arrival one tick later.
		EXPECT_NEAR(pathTicks * PerTick, arc - 0.71F + PerTick, 0.12F);
		// MinDistance is a squared length, hence the dot product of the offset with itself.
		EXPECT_LT(glm::dot(ring.position() - ring.path->GetClosestPoint(target),
					  ring.position() - ring.path->GetClosestPoint(target)),
			PathMovementLogic::MinDistance);
	}
}

TEST(PathMovementLogic, AnnouncesTheArrivalOnceAndThenLeavesTheBodyThere)
{
	Ring ring(0.2F);
	ring.logic->InitMovement(Ring::AtTime(0.3F, 4.0F));
	ASSERT_TRUE(ring.TickUntilArrived());
	const Vector3 arrivedAt = ring.position();
	ring.Tick(100);
	EXPECT_EQ(ring.reached, 1);
	ExpectNear(ring.field.walker->transform().position(), arrivedAt);
}

TEST(PathMovementLogic, StopFreezesTheBodyUntilTheNextInitMovement)
{
	Ring ring(0.0F);
	const Vector3 target = Ring::AtTime(0.25F, 4.0F);
	ring.logic->InitMovement(target);
	// Ten ticks of approach and about 2 units of a quarter circle of 7.85, so Stop falls in
	// mid-travel.
	ring.Tick(30);
	ring.logic->Stop();
	const Vector3 stoppedAt = ring.position();
	ring.Tick(500);
	ExpectNear(ring.field.walker->transform().position(), stoppedAt);
	EXPECT_EQ(ring.reached, 0);

	ring.logic->InitMovement(target);
	EXPECT_TRUE(ring.TickUntilArrived());
	EXPECT_EQ(ring.reached, 1);
}

TEST(PathMovementLogic, ANewForwardMoveFacesForwardsAgainAfterABackwardOne)
{
	Ring ring(0.7F);
	ring.logic->InitMovement(Ring::AtTime(0.5F, 4.0F));
	ASSERT_TRUE(ring.TickUntilArrived());
	EXPECT_LT(glm::dot(ring.forward(), ring.tangent()), -0.9999F) << "faced backwards on the way back";

	ring.logic->InitMovement(Ring::AtTime(0.8F, 4.0F));
	// Far short of the roughly 100 ticks this move takes, so the facing is checked while the body
	// is still under way.
	ring.Tick(20);
	EXPECT_GT(glm::dot(ring.forward(), ring.tangent()), 0.9999F);
	EXPECT_GT(ring.up().y, 0.9999F);
	EXPECT_TRUE(ring.TickUntilArrived());
	EXPECT_EQ(ring.reached, 2);
}

TEST(PathMovementLogic, TurnsWithThePathAtMostTheAngularStep)
{
	// 90 degrees a second on 0.02 s steps: 1.8 degrees a tick, from facing +z towards the path's frame.
	// The walker stands on the path facing -x, a quarter turn away from the path's heading (+z).
	Ring ring(0.0F, 90.0F);
	const engine::Quaternion facingLeft = math::Euler(0, -90, 0);
	ring.field.body->SetPosition({Radius, 0, 0});
	ring.field.body->SetRotation(facingLeft);
	ring.logic->InitMovement(Ring::AtTime(0.25F, 4.0F));
	// The body already stands on the path, yet the first tick still belongs to the approach and
	// does not turn it.
	ring.Tick();
	EXPECT_LT(math::Angle(facingLeft, ring.field.body->rotation()), 0.01F) << "no turning on the way onto the path";
	ring.Tick();
	EXPECT_NEAR(math::Angle(facingLeft, ring.field.body->rotation()), 1.8F, 0.05F);
	// The path bends towards -x by about 1.15 degrees a tick (0.1 units at radius 5) while the
	// body turns 1.8 the other way, so the quarter turn closes in about 31 ticks. After 60 the
	// body is still short of its stop point.
	ring.Tick(60);
	EXPECT_GT(glm::dot(ring.forward(), ring.tangent()), 0.9999F);
	EXPECT_GT(ring.up().y, 0.9999F);
}

TEST(PathMovementLogic, AHandlerThatStartsTheNextMoveHearsItsArrivalToo)
{
	Ring ring(0.0F);
	int handled = 0;
	ring.logic->DestinationReached().Add([&] {
		// The next move starts inside the raise of the first arrival; a logic that cleared its
		// movement after raising would lose it. The count limits this to one restart.
		if (++handled == 1)
			ring.logic->InitMovement(Ring::AtTime(0.2F, 4.0F));
	});
	ring.logic->InitMovement(Ring::AtTime(0.1F, 4.0F));
	ASSERT_TRUE(ring.TickUntilArrived());
	ring.Tick(300);
	EXPECT_EQ(handled, 2);
	EXPECT_LT(glm::length(ring.position() - Ring::AtTime(0.2F, Radius)), 0.71F);
}

TEST(PathMovementLogic, TicksBeforeAnyMoveAndOnADestroyedBodyDoNothing)
{
	Ring ring(0.3F);
	const Vector3 start = ring.position();
	ring.Tick(5);
	ExpectNear(ring.field.walker->transform().position(), start);

	ring.logic->InitMovement(Ring::AtTime(0.6F, 4.0F));
	ring.Tick(5);
	ring.field.runtime.Destroy(*ring.field.walker);
	ring.field.runtime.FlushDestroys();
	ring.Tick(5);
	// A new move on the destroyed body must be harmless too, both when it is set up and when it is
	// ticked by hand.
	ring.logic->InitMovement(Ring::AtTime(0.4F, 4.0F));
	ring.logic->MoveTick();
	EXPECT_EQ(ring.reached, 0);
}

}
