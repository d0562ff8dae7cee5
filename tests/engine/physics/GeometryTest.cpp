/*
 * Checks ray, overlap and box-sweep queries on boxes and spheres, mostly through tables of named
 * cases with hand-derived distances and normals. Two small builders wrap a box or a ball into the
 * common shape type the queries take. Box against box is also compared, over many random pairs,
 * with a slower distance calculation that works in a different way. Touching counts as
 * overlapping, while a ray or sweep that starts inside its target reports no hit.
 */
#include "engine/physics/Geometry.h"

#include "engine/Random.h"

#include <gtest/gtest.h>
#include <cmath>
#include <optional>
#include <string>

namespace {

using engine::OrientedBox;
using engine::Quaternion;
using engine::Ray;
using engine::Sphere;
using engine::Vector3;
using engine::WorldShape;
namespace geometry = engine::geometry;
namespace math = engine::math;

constexpr float Root2 = 1.41421356F;

// The kind selects which part of the shape counts, so the sphere part is left at its defaults.
WorldShape Box(const Vector3& center, const Vector3& half, const Quaternion& rotation = math::Identity)
{
	return {WorldShape::Kind::Box, OrientedBox::FromRotation(center, half, rotation), {}};
}

WorldShape Ball(const Vector3& center, float radius)
{
	return {WorldShape::Kind::Sphere, {}, Sphere{center, radius}};
}

void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4F)
{
	EXPECT_NEAR(actual.x, expected.x, tolerance);
	EXPECT_NEAR(actual.y, expected.y, tolerance);
	EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(Geometry, RaysAgainstShapes)
{
	struct Case {
		std::string name;
		Ray ray;
		WorldShape shape;
		bool hits;
		float distance = 0.0F;
		Vector3 normal{0, 0, 0};
	};
	const Quaternion turned = math::Euler(0, 45, 0);
	// For the turned box, the cross-section at y = 0 is a diamond with |x| + |z| = Root2. At z =
	// 0.2 its near side is at x = -(Root2 - 0.2), so a ray from x = -5 travels about 3.786.
	const Case cases[] = {
		{"box face on", {{0, 0, -5}, {0, 0, 1}}, Box({0, 0, 0}, {1, 1, 1}), true, 4.0F, {0, 0, -1}},
		{"box from above", {{0.5F, 10, 0.5F}, {0, -1, 0}}, Box({0, 0, 0}, {1, 2, 1}), true, 8.0F, {0, 1, 0}},
		{"turned box hits its slanted face", {{-5, 0, 0.2F}, {1, 0, 0}}, Box({0, 0, 0}, {1, 1, 1}, turned), true,
			5.0F - (1.0F - 0.2F / Root2) * Root2, {-1 / Root2, 0, 1 / Root2}},
		{"box behind the ray", {{0, 0, 5}, {0, 0, 1}}, Box({0, 0, 0}, {1, 1, 1}), false},
		{"parallel beside the box", {{2, 0, -5}, {0, 0, 1}}, Box({0, 0, 0}, {1, 1, 1}), false},
		{"origin inside the box", {{0, 0, 0.5F}, {0, 0, 1}}, Box({0, 0, 0}, {1, 1, 1}), false},
		{"sphere face on", {{0, 0, -5}, {0, 0, 1}}, Ball({0, 0, 0}, 1), true, 4.0F, {0, 0, -1}},
		{"sphere just missed", {{1.01F, 0, -5}, {0, 0, 1}}, Ball({0, 0, 0}, 1), false},
		{"origin inside the sphere", {{0, 0, 0.2F}, {0, 0, -1}}, Ball({0, 0, 0}, 1), false},
		{"sphere behind the ray", {{0, 0, 5}, {0, 0, 1}}, Ball({0, 0, 0}, 1), false},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.name);
		const auto hit = geometry::IntersectRay(c.ray, c.shape);
		// Fatal, because the lines below dereference the hit; a wrong miss would otherwise read an
		// empty optional.
		ASSERT_EQ(hit.has_value(), c.hits);
		if (!c.hits)
			continue;
		EXPECT_NEAR(hit->distance, c.distance, 1e-4F);
		ExpectNear(hit->normal, c.normal);
		// Holds because the directions in the table have unit length, which makes the distance a
		// plain multiplier.
		ExpectNear(hit->point, c.ray.origin + c.ray.direction * c.distance);
	}
}

TEST(Geometry, OverlapsCountTouchingAndUseTheTrueShapes)
{
	struct Case {
		std::string name;
		WorldShape a;
		WorldShape b;
		bool overlaps;
	};
	const Quaternion turned = math::Euler(0, 45, 0);
	// Along the diagonal, the first box's corner reaches Root2, about 1.414. The turned box's face
	// lies at 2.3 * Root2 - 1, about 2.25, when off the corner, and at about 1.26 when on it. For
	// the balls, the corner is 0.8 * Root2, about 1.13, away in the first case and about 0.85 in
	// the second, against a radius of 1.
	const Case cases[] = {
		{"boxes apart", Box({0, 0, 0}, {1, 1, 1}), Box({2.1F, 0, 0}, {1, 1, 1}), false},
		{"boxes touching", Box({0, 0, 0}, {1, 1, 1}), Box({2, 0, 0}, {1, 1, 1}), true},
		{"box inside box", Box({0, 0, 0}, {3, 3, 3}), Box({0.5F, 0, 0}, {1, 1, 1}), true},
		// Their bounds overlap at the corner, the boxes do not.
		{"turned box off the corner", Box({0, 0, 0}, {1, 1, 1}), Box({2.3F, 0, 2.3F}, {1, 1, 1}, turned), false},
		{"turned box on the corner", Box({0, 0, 0}, {1, 1, 1}), Box({1.6F, 0, 1.6F}, {1, 1, 1}, turned), true},
		{"box and sphere at the corner, apart", Box({0, 0, 0}, {1, 1, 1}), Ball({1.8F, 1.8F, 0}, 1), false},
		{"box and sphere at the corner, touching", Box({0, 0, 0}, {1, 1, 1}), Ball({1.6F, 1.6F, 0}, 1), true},
		{"sphere and box swapped", Ball({0, 0, 2.5F}, 1), Box({0, 0, 0}, {1, 1, 2}), true},
		{"spheres apart", Ball({0, 0, 0}, 1), Ball({0, 2.01F, 0}, 1), false},
		{"spheres touching", Ball({0, 0, 0}, 1), Ball({0, 2.0F, 0}, 1), true},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.name);
		EXPECT_EQ(geometry::Overlaps(c.a, c.b), c.overlaps);
		// Swapping the arguments must not change the answer, whichever kinds of shape meet.
		EXPECT_EQ(geometry::Overlaps(c.b, c.a), c.overlaps);
	}
}

// Alternating projections between two convex sets converge to their distance; it checks the
// separating-axis test on arbitrary orientations, where edge-against-edge cases hide.
float DistanceByProjection(const OrientedBox& a, const OrientedBox& b)
{
	Vector3 onA = a.center;
	Vector3 onB = b.ClosestPoint(onA);
	// A fixed number of rounds, with no test for convergence; the caller leaves out results too
	// close to call.
	for (int i = 0; i < 400; ++i) {
		onA = a.ClosestPoint(onB);
		onB = b.ClosestPoint(onA);
	}
	return glm::length(onA - onB);
}

TEST(Geometry, BoxOverlapAgreesWithTheDistanceBetweenRandomBoxes)
{
	// A fixed seed, so that a failing pair can be met again by running the same build.
	engine::Random random(7);
	int separated = 0;
	int overlapping = 0;
	for (int i = 0; i < 400; ++i) {
		auto randomBox = [&]() {
			const Vector3 center(random.Range(-2.0F, 2.0F), random.Range(-2.0F, 2.0F), random.Range(-2.0F, 2.0F));
			const Vector3 half(random.Range(0.2F, 1.5F), random.Range(0.2F, 1.5F), random.Range(0.2F, 1.5F));
			const Quaternion rotation =
				math::Euler(random.Range(0.0F, 360.0F), random.Range(0.0F, 360.0F), random.Range(0.0F, 360.0F));
			return OrientedBox::FromRotation(center, half, rotation);
		};
		const OrientedBox a = randomBox();
		const OrientedBox b = randomBox();
		const float distance = DistanceByProjection(a, b);
		// The projections creep towards a common point slowly; near-contacts are left out as undecided.
		const bool meets = distance < 1e-5F;
		// Below 1e-5 counts as meeting and from 1e-2 up as separate; a distance of 0.001, for
		// instance, is skipped.
		if (!meets && distance < 1e-2F)
			continue;
		SCOPED_TRACE("pair " + std::to_string(i) + " distance " + std::to_string(distance));
		EXPECT_EQ(geometry::Overlaps(a, b), meets);
		(meets ? overlapping : separated)++;
	}
	// Guards the test itself: if nearly all pairs were skipped or fell on one side, the loop could
	// pass while proving little.
	EXPECT_GT(separated, 50);
	EXPECT_GT(overlapping, 50);
}

TEST(Geometry, BoxSweeps)
{
	struct Case {
		std::string name;
		OrientedBox moving;
		Vector3 direction;
		float maxDistance;
		WorldShape target;
		bool hits;
		float distance = 0.0F;
		Vector3 normal{0, 0, 0};
	};
	// The front face starts at x = -4.5 and the unit target's near side is at -1, so contact comes
	// after 3.5. A limit of 3.4 therefore ends just short of it.
	const OrientedBox small = OrientedBox::FromRotation({-5, 0, 0}, {0.5F, 0.5F, 0.5F}, math::Identity);
	OrientedBox highSmall = small;
	// Raised to z = 1.2, the box spans z from 0.7 to 1.7. Its lower edge meets the unit ball where
	// x = -sqrt(1 - 0.49), about -0.714, after 4.5 - 0.714 = 3.786. A ball of radius 0.6 stays
	// below that edge and is missed.
	highSmall.center.z = 1.2F;
	const Case cases[] = {
		{"onto a box face", small, {1, 0, 0}, 100, Box({0, 0, 0}, {1, 1, 1}), true, 3.5F, {-1, 0, 0}},
		{"onto a sphere", small, {1, 0, 0}, 100, Ball({0, 0, 0}, 1), true, 3.5F, {-1, 0, 0}},
		// The box's lower front edge meets the ball's side before the face could.
		{"edge onto a sphere", highSmall, {1, 0, 0}, 100, Ball({0, 0, 0}, 1), true,
			5.0F - 0.5F - std::sqrt(1.0F - 0.7F * 0.7F),
			math::Normalize({-std::sqrt(1.0F - 0.49F), 0, 0.7F})},
		{"short of the box", small, {1, 0, 0}, 3.4F, Box({0, 0, 0}, {1, 1, 1}), false},
		{"past a sphere", highSmall, {1, 0, 0}, 100, Ball({0, 0, 0}, 0.6F), false},
		{"away from the box", small, {-1, 0, 0}, 100, Box({0, 0, 0}, {1, 1, 1}), false},
		{"starting inside", small, {1, 0, 0}, 100, Box({-5, 0, 0}, {1, 1, 1}), false},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.name);
		const auto hit = geometry::SweepBox(c.moving, c.direction, c.maxDistance, c.target);
		ASSERT_EQ(hit.has_value(), c.hits);
		if (!c.hits)
			continue;
		// Looser than the 1e-4 used for rays; the sweep's distance and normal are held to 0.002.
		EXPECT_NEAR(hit->distance, c.distance, 2e-3F);
		ExpectNear(hit->normal, c.normal, 2e-3F);
	}
}

}
