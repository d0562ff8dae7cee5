/*
 * Checks the transform hierarchy and the rotation helpers against poses worked out by hand. The
 * hierarchy tests build small parent chains in a fresh runtime, write to one level and read the
 * world pose at another. The math tests fix the conventions those poses rest on: forward is +z,
 * and a positive quarter turn about y takes it to +x.
 */
#include "engine/Math.h"
#include "engine/Runtime.h"

#include <gtest/gtest.h>

namespace {

void ExpectNear(const engine::Vector3& actual, const engine::Vector3& expected)
{
	EXPECT_NEAR(actual.x, expected.x, 1e-4F) << engine::math::ToString(actual);
	EXPECT_NEAR(actual.y, expected.y, 1e-4F) << engine::math::ToString(actual);
	EXPECT_NEAR(actual.z, expected.z, 1e-4F) << engine::math::ToString(actual);
}

TEST(Transform, WorldPoseComposesParentPositionRotationAndScale)
{
	engine::Runtime runtime;
	auto& parent = runtime.CreateGameObject("Parent");
	parent.transform().SetPosition({1, 0, 0});
	parent.transform().SetRotation(engine::math::Euler(0, 90, 0));
	parent.transform().SetLocalScale({2, 2, 2});
	auto& child = runtime.CreateGameObject("Child", &parent.transform());
	child.transform().SetLocalPosition({0, 0, 1});

	// Scale applies first, then rotation, then position: (0, 0, 1) doubles to (0, 0, 2), turns to
	// (2, 0, 0) and moves to (3, 0, 0).
	ExpectNear(child.transform().position(), {3, 0, 0});
	ExpectNear(child.transform().forward(), {1, 0, 0});
	ExpectNear(parent.transform().InverseTransformPoint({3, 0, 0}), {0, 0, 1});
}

TEST(Transform, ReparentingKeepsTheWorldPoseOnlyWhenAsked)
{
	engine::Runtime runtime;
	auto& parent = runtime.CreateGameObject("Parent");
	parent.transform().SetPosition({5, 0, 0});
	auto& kept = runtime.CreateGameObject("Kept");
	kept.transform().SetPosition({1, 2, 3});
	auto& local = runtime.CreateGameObject("Local");
	local.transform().SetPosition({1, 2, 3});

	// Keeping the world pose leaves the object at (1, 2, 3). Without that, its local (1, 2, 3) is
	// read relative to the parent at x = 5, giving (6, 2, 3).
	kept.transform().SetParent(&parent.transform(), true);
	local.transform().SetParent(&parent.transform(), false);

	ExpectNear(kept.transform().position(), {1, 2, 3});
	ExpectNear(local.transform().position(), {6, 2, 3});
	EXPECT_EQ(parent.transform().childCount(), 2);
	EXPECT_EQ(local.Path(), "Parent/Local");
	EXPECT_EQ(parent.transform().TryFind("Kept"), &kept.transform());
}

// The world pose is kept between reads: every write above a transform must reach it.
TEST(Transform, AWorldPoseReadOnceFollowsEveryLaterWriteAboveIt)
{
	engine::Runtime runtime;
	auto& top = runtime.CreateGameObject("Top");
	auto& middle = runtime.CreateGameObject("Middle", &top.transform());
	auto& leaf = runtime.CreateGameObject("Leaf", &middle.transform());
	auto& other = runtime.CreateGameObject("Other");
	leaf.transform().SetLocalPosition({0, 0, 1});
	// This read comes before the writes on purpose, so that a pose already worked out has to be
	// refreshed.
	ExpectNear(leaf.transform().position(), {0, 0, 1});

	top.transform().SetPosition({1, 0, 0});
	ExpectNear(leaf.transform().position(), {1, 0, 1});
	top.transform().SetRotation(engine::math::Euler(0, 90, 0));
	ExpectNear(leaf.transform().position(), {2, 0, 0});
	ExpectNear(leaf.transform().forward(), {1, 0, 0});
	middle.transform().SetLocalScale({3, 3, 3});
	// The middle's scale stretches the leaf's offset to 3, which the top's turn lays along x: 1 +
	// 3 = 4.
	ExpectNear(leaf.transform().position(), {4, 0, 0});
	ExpectNear(leaf.transform().lossyScale(), {3, 3, 3});

	other.transform().SetPosition({0, 10, 0});
	middle.transform().SetParent(&other.transform(), false);
	// The top's move and turn no longer apply. What remains is the middle's scale of 3 on the
	// leaf's z, on top of the new parent's y of 10.
	ExpectNear(leaf.transform().position(), {0, 10, 3});
	other.transform().Translate({0, -10, 0});
	ExpectNear(leaf.transform().position(), {0, 0, 3});
	// A w of 1 makes the matrix apply its translation, so the local origin comes out as the world
	// position.
	const engine::Vector3 fromMatrix(leaf.transform().localToWorldMatrix() * engine::Vector4(0, 0, 0, 1));
	ExpectNear(fromMatrix, {0, 0, 3});
}

TEST(Math, EulerRoundTripsAndTurnsForwardTowardsRight)
{
	struct Case {
		engine::Vector3 euler;
		engine::Vector3 forward;
	};
	// Angles come back in the form they went in, so 270 must not return as -90. The last row takes
	// its expected forward from Euler itself, so there the round trip is the real check.
	const Case cases[] = {
		{{0, 0, 0}, {0, 0, 1}},
		{{0, 90, 0}, {1, 0, 0}},
		{{0, 270, 0}, {-1, 0, 0}},
		{{90, 0, 0}, {0, -1, 0}},
		{{30, 45, 10}, engine::math::Euler(30, 45, 10) * engine::math::Forward},
	};
	for (const auto& c : cases) {
		SCOPED_TRACE(engine::math::ToString(c.euler));
		const auto rotation = engine::math::Euler(c.euler);
		ExpectNear(rotation * engine::math::Forward, c.forward);
		ExpectNear(engine::math::ToEuler(rotation), c.euler);
	}
}

TEST(Math, LookRotationRotateTowardsAndNormalize)
{
	ExpectNear(engine::math::LookRotation({1, 0, 0}) * engine::math::Forward, {1, 0, 0});
	ExpectNear(engine::math::LookRotation({0, 1, 0}) * engine::math::Forward, {0, 1, 0});
	const auto from = engine::math::Identity;
	const auto to = engine::math::Euler(0, 90, 0);
	EXPECT_NEAR(engine::math::Angle(from, engine::math::RotateTowards(from, to, 30)), 30.0F, 1e-3F);
	// A step of 500 is larger than the 90 degrees left, and must stop at the target instead of
	// turning past it.
	EXPECT_NEAR(engine::math::Angle(to, engine::math::RotateTowards(from, to, 500)), 0.0F, 1e-3F);
	// A vector this short gives zero rather than a direction scaled up from almost nothing.
	ExpectNear(engine::math::Normalize({1e-6F, 0, 0}), {0, 0, 0});
	ExpectNear(engine::math::Normalize({0, 3, 4}), {0, 0.6F, 0.8F});
	ExpectNear(engine::math::MoveTowards({0, 0, 0}, {10, 0, 0}, 3), {3, 0, 0});
	ExpectNear(engine::math::MoveTowards({0, 0, 0}, {1, 0, 0}, 3), {1, 0, 0});
	// The float nearest to 1.005 lies slightly below it, so two decimals print 1.00 and not 1.01.
	EXPECT_EQ(engine::math::ToString({1.005F, -2, 3.14159F}), "(1.00, -2.00, 3.14)");
}

}
