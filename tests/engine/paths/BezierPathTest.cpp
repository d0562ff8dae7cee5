/*
 * Tests distance, time and closest-point queries on a Bezier path against shapes with known
 * answers. A circle serves for most of them, because an angle converts directly into a point, a
 * tangent and a share of the length. A straight open lane covers the ends and the layouts that are
 * refused. Control points are given in the object's local space, so moving or turning the object
 * moves the results.
 */
#include "engine/paths/BezierPath.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Runtime.h"

#include <gtest/gtest.h>
#include <cmath>
#include <numbers>
#include <string>

namespace {

using engine::BezierPath;
using engine::PathEndMode;
using engine::Vector3;
namespace math = engine::math;

constexpr float Pi = std::numbers::pi_v<float>;
constexpr float Radius = 5.0F;
// Four cubic arcs stay within 0.03 % of the radius from the true circle.
constexpr float OnCircle = Radius * 1e-3F;

// Measures the length of the difference, so the tolerance is a distance in space and not a limit
// for each axis.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance)
{
	EXPECT_NEAR(glm::length(actual - expected), 0.0F, tolerance)
		<< math::ToString(actual) << " vs " << math::ToString(expected);
}

// A closed circle of radius 5 around (10, 0, -3), lying in the ground plane, run counter-clockwise seen
// from above: it starts at (15, 0, -3) heading towards +z.
class CirclePath : public ::testing::Test {
protected:
	CirclePath()
	{
		auto& object = runtime.CreateGameObject("Belt");
		object.transform().SetPosition(center);
		path = &object.AddComponent<BezierPath>();
		// EXPECT rather than ASSERT, since a fatal assertion returns from the function and cannot
		// be used in a constructor.
		EXPECT_TRUE(path->SetControlPoints(BezierPath::CircleControlPoints(Radius), true));
	}

	// Angle 0 gives (15, 0, -3) and a quarter turn gives (10, 0, 2), matching the direction in
	// which the path runs.
	[[nodiscard]] Vector3 AtAngle(float radians) const
	{
		return center + Vector3(std::cos(radians), 0, std::sin(radians)) * Radius;
	}

	engine::Runtime runtime;
	Vector3 center{10, 0, -3};
	BezierPath* path = nullptr;
};

TEST_F(CirclePath, LengthIsTheCircumference)
{
	EXPECT_NEAR(path->length(), 2 * Pi * Radius, 2 * Pi * OnCircle);
	EXPECT_EQ(path->segmentCount(), 4);
}

TEST_F(CirclePath, ClosestPointTimeAndDistanceOfPositionsAround)
{
	struct Case {
		std::string name;
		Vector3 position;
		float angle;
	};
	// Positions lie off the curve, and the angle says where they should land. The second is (10,
	// 0, 1), nearest to a quarter turn, so a quarter of the length and time 0.25. The first must
	// give distance 0 and not a full lap, although both are the same point.
	const Case cases[] = {
		{"outside at the start", center + Vector3(9, 0, 0), 0},
		{"inside, a quarter on", center + Vector3(0, 0, 4), Pi / 2},
		{"above, half way", center + Vector3(-5, 4, 0), Pi},
		{"between anchors", center + Vector3(std::cos(1.0F), 0, std::sin(1.0F)) * 7.0F, 1.0F},
		{"just before closing the loop", center + Vector3(std::cos(-0.2F), 0, std::sin(-0.2F)) * 4.0F, 2 * Pi - 0.2F},
	};
	const float length = path->length();
	for (const Case& c : cases) {
		SCOPED_TRACE(c.name);
		ExpectNear(path->GetClosestPoint(c.position), AtAngle(c.angle), OnCircle);
		EXPECT_NEAR(path->GetClosestDistance(c.position), c.angle / (2 * Pi) * length, 0.01F);
		// Time is distance divided by length, so the same 0.01 tolerance is divided by the length
		// too.
		EXPECT_NEAR(path->GetClosestTime(c.position), c.angle / (2 * Pi), 0.01F / length);
	}
}

TEST_F(CirclePath, DistancesWrapAroundTheLength)
{
	struct Case {
		std::string name;
		float distance;
		float angle;
	};
	const float length = path->length();
	// Whole laps drop out: -length / 4 becomes three quarters of a lap, and -2 laps plus an eighth
	// becomes an eighth, or Pi / 4.
	const Case cases[] = {
		{"start", 0, 0},
		{"a quarter", length / 4, Pi / 2},
		{"one lap on", length + length / 4, Pi / 2},
		{"negative counts back from the end", -length / 4, 3 * Pi / 2},
		{"two laps back", -2 * length + length / 8, Pi / 4},
		{"exactly the end", length, 0},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.name);
		ExpectNear(path->GetPointAtDistance(c.distance), AtAngle(c.angle), OnCircle);
		// The derivative of the circle point by angle, already of unit length.
		const Vector3 tangent(-std::sin(c.angle), 0, std::cos(c.angle));
		ExpectNear(path->GetDirectionAtDistance(c.distance), tangent, 1e-3F);
	}
	// With Stop, -1 is held at the start; wrapping would have put it one unit before the end of
	// the lap.
	ExpectNear(path->GetPointAtDistance(-1, PathEndMode::Stop), AtAngle(0), OnCircle);
	ExpectNear(path->GetPointAtTime(0.5F), AtAngle(Pi), OnCircle);
}

TEST_F(CirclePath, RotationFacesAlongTravelWithUpToTheRight)
{
	for (const float angle : {0.0F, Pi / 3, Pi, 5.0F}) {
		SCOPED_TRACE("angle " + std::to_string(angle));
		const float distance = angle / (2 * Pi) * path->length();
		const engine::Quaternion rotation = path->GetRotationAtDistance(distance);
		const Vector3 tangent(-std::sin(angle), 0, std::cos(angle));
		ExpectNear(rotation * math::Forward, tangent, 1e-3F);
		// Counter-clockwise seen from above, the right of travel is outwards.
		ExpectNear(rotation * math::Up, Vector3(std::cos(angle), 0, std::sin(angle)), 1e-3F);
		// The walkers' own quarter turn about z stands them upright, facing along the path; the half
		// turn about x that walking backwards adds keeps them upright, facing back.
		const engine::Quaternion walker = rotation * math::Euler(0, 0, 90);
		ExpectNear(walker * math::Up, math::Up, 1e-3F);
		ExpectNear(walker * math::Forward, tangent, 1e-3F);
		// Read from the right: the z turn takes up to -x and leaves forward alone, then the half
		// turn about x leaves -x alone and reverses forward. So the walker's facing changes and
		// its up does not.
		const engine::Quaternion backwards = rotation * math::Euler(180, 0, 0) * math::Euler(0, 0, 90);
		ExpectNear(backwards * math::Up, math::Up, 1e-3F);
		ExpectNear(backwards * math::Forward, -tangent, 1e-3F);
	}
}

TEST_F(CirclePath, FollowsItsObjectAndSamplesForTheDebugView)
{
	// The pose changes after the control points were set, so the queries must use the object's
	// present transform.
	path->transform().SetPosition({0, 1, 0});
	path->transform().SetEulerAngles({0, 90, 0});
	// Turned a quarter about y, the start (local +x) now lies towards world -z.
	ExpectNear(path->GetPointAtDistance(0), Vector3(0, 1, -Radius), OnCircle);
	ExpectNear(path->GetClosestPoint({0, 1, -20}), Vector3(0, 1, -Radius), OnCircle);
	const auto samples = path->SampleForDebug(9);
	// Fatal, because front and back below need a sample to exist. On a closed path the first and
	// last samples meet.
	ASSERT_EQ(samples.size(), 9U);
	ExpectNear(samples.front(), samples.back(), OnCircle);
	for (const Vector3& sample : samples)
		EXPECT_NEAR(glm::length(sample - Vector3(0, 1, 0)), Radius, OnCircle);
}

TEST(BezierPath, OpenStraightPathAndBadLayouts)
{
	engine::Runtime runtime;
	auto& path = runtime.CreateGameObject("Lane").AddComponent<BezierPath>();
	// Seven points make two cubic segments that share the point at z = 4.
	ASSERT_TRUE(path.SetControlPoints({{0, 0, 0}, {0, 0, 1}, {0, 0, 3}, {0, 0, 4}, {0, 0, 5}, {0, 0, 7}, {0, 0, 8}},
		false));
	EXPECT_NEAR(path.length(), 8.0F, 1e-3F);
	ExpectNear(path.GetPointAtDistance(6), {0, 0, 6}, 1e-3F);
	// An open path wraps as well unless told to stop: 10 on a length of 8 is 2, while Stop holds
	// it at 8.
	ExpectNear(path.GetPointAtDistance(10), {0, 0, 2}, 1e-3F);
	ExpectNear(path.GetPointAtDistance(10, PathEndMode::Stop), {0, 0, 8}, 1e-3F);
	// A position behind the start is answered with the start itself, not with a point on the line
	// extended.
	ExpectNear(path.GetClosestPoint({3, 0, -2}), {0, 0, 0}, 1e-3F);
	EXPECT_NEAR(path.GetClosestTime({1, 0, 6}), 0.75F, 1e-3F);

	// Capturing starts here, so the count of 2 covers the two refused layouts below.
	engine::LogCapture log;
	EXPECT_FALSE(path.SetControlPoints({{0, 0, 0}, {1, 0, 0}}, false));
	EXPECT_FALSE(path.SetControlPoints({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}}, true));
	EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
	EXPECT_NEAR(path.length(), 8.0F, 1e-3F) << "a rejected layout keeps the old path";
}

}
