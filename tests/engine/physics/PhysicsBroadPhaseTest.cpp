/*
 * Compares what the physics step and its queries report with plain loops that run the geometry
 * functions over every collider. A fixture fills a runtime with 400 colliders from a seeded random
 * source, and the PairBook on each writes to one shared set, which after a frame must equal the
 * pairs the loop finds. The ray and box tests query that scene without running a frame, so they
 * rely on queries seeing colliders just added. The last test builds a small runtime of its own for
 * each huddle size.
 */
#include "engine/GameObject.h"
#include "engine/Physics.h"
#include "engine/Random.h"
#include "engine/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Geometry.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

#include "PairBook.h"

#include <gtest/gtest.h>
#include <array>
#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using engine::Collider;
using engine::Vector3;
using PhysicsTest::PairBook;
using PhysicsTest::PairSet;

// Hundreds of boxes and balls of every size, turned every way, compared with plain loops over all of them.
class BroadPhaseContract : public ::testing::Test {
protected:
	// The index alone decides what a thing is: multiples of three are balls, even ones are
	// triggers. colliders[i] is the i-th thing made, which the step test uses to pick what moves.
	BroadPhaseContract()
	{
		runtime.time().SetOneStepPerFrame(true);
		runtime.physics().SetBroadPhaseCellSize(1.5F);
		for (int i = 0; i < 400; ++i) {
			auto& object = runtime.CreateGameObject("Thing" + std::to_string(i));
			object.transform().SetPosition(RandomPosition());
			object.transform().SetRotation(engine::math::Euler(Angle(), Angle(), Angle()));
			object.AddComponent<engine::Rigidbody>();
			Collider* collider = nullptr;
			if (i % 3 == 0) {
				auto& ball = object.AddComponent<engine::SphereCollider>();
				ball.SetRadius(random.Range(0.1F, 1.5F));
				collider = &ball;
			} else {
				auto& box = object.AddComponent<engine::BoxCollider>();
				// Only boxes 97, 194 and 388 draw from the long range, as 0 and 291 are balls. A
				// box 40 long would span more than 26 cells of 1.5.
				const float longest = i % 97 == 0 ? 40.0F : 3.0F;
				box.SetSize({random.Range(0.1F, longest), random.Range(0.1F, 3.0F), random.Range(0.1F, 3.0F)});
				collider = &box;
			}
			collider->SetIsTrigger(i % 2 == 0);
			// The book finds its own collider through GetComponent, so a thing must keep exactly
			// one.
			object.AddComponent<PairBook>(book);
			colliders.push_back(collider);
		}
	}

	Vector3 RandomPosition() { return {random.Range(-25.0F, 25.0F), random.Range(-3.0F, 3.0F), random.Range(-25.0F, 25.0F)}; }
	float Angle() { return random.Range(0.0F, 360.0F); }

	// Leaves out layers and bodies, because the things share one layer and each has a body of its
	// own. Lower address first matches PairBook's order; otherwise the same pair could compare as
	// two different ones.
	[[nodiscard]] PairSet BruteForcePairs() const
	{
		PairSet pairs;
		for (std::size_t a = 0; a < colliders.size(); ++a)
			for (std::size_t b = a + 1; b < colliders.size(); ++b) {
				const Collider* first = colliders[a];
				const Collider* second = colliders[b];
				if ((first->isTrigger() || second->isTrigger()) &&
					engine::geometry::Overlaps(first->ComputeWorldShape(), second->ComputeWorldShape()))
					pairs.insert({std::min(first, second), std::max(first, second)});
			}
		return pairs;
	}

	engine::Runtime runtime;
	engine::Random random{23};
	std::vector<Collider*> colliders;
	PairSet book;
};

TEST_F(BroadPhaseContract, StepsReportExactlyTheOverlappingPairs)
{
	for (int round = 0; round < 4; ++round) {
		SCOPED_TRACE("round " + std::to_string(round));
		runtime.Frame(0.02F);
		const PairSet expected = BruteForcePairs();
		// A scene with hardly any contacts would let the comparison below pass while proving
		// little.
		EXPECT_GT(expected.size(), 20U);
		// The book is carried from round to round, so a missed exit shows as a surplus pair and a
		// missed enter as a lacking one.
		EXPECT_EQ(book, expected);
		// Even indices are the triggers. Their moves are asked for after the check, for the next
		// round's frame to carry out.
		for (std::size_t i = 0; i < colliders.size(); i += 2)
			colliders[i]->gameObject().GetComponent<engine::Rigidbody>().MovePosition(RandomPosition());
	}
}

TEST_F(BroadPhaseContract, RaysFindTheSameNearestHitAsALoopOverEveryCollider)
{
	int hits = 0;
	for (int i = 0; i < 300; ++i) {
		Vector3 direction(random.Range(-1.0F, 1.0F), random.Range(-1.0F, 1.0F), random.Range(-1.0F, 1.0F));
		if (i % 10 == 0)
			direction = {0, -1, 0};
		if (i % 10 == 1)
			direction = {1, 0, 0};
		// Origins reach 30 on x and z while the colliders' positions stop at 25, so a ray can
		// start outside the crowd.
		const engine::Ray ray{RandomPosition() * 1.2F, direction};
		const float maxDistance = i % 4 == 0 ? engine::Physics::Infinity : random.Range(1.0F, 40.0F);
		// The loop needs a unit direction to measure in world units. Raycast gets the raw one, so
		// the distances agree only if it normalises for itself.
		const engine::Ray unit{ray.origin, engine::math::Normalize(direction)};
		// Starting at the limit lets one comparison check both range and nearness; a hit exactly
		// at the limit still counts.
		float nearest = maxDistance;
		const Collider* expected = nullptr;
		for (const Collider* collider : colliders)
			if (const auto hit = engine::geometry::IntersectRay(unit, collider->ComputeWorldShape());
				hit && hit->distance <= nearest) {
				if (expected == nullptr || hit->distance < nearest)
					expected = collider;
				nearest = hit->distance;
			}
		SCOPED_TRACE("ray " + std::to_string(i));
		const auto actual = runtime.physics().Raycast(ray, maxDistance);
		ASSERT_EQ(actual.has_value(), expected != nullptr);
		if (!actual)
			continue;
		++hits;
		// Only the distance is compared, since two colliders can be hit equally near.
		EXPECT_NEAR(actual->distance, nearest, 1e-4F);
	}
	EXPECT_GT(hits, 60);
}

TEST_F(BroadPhaseContract, OverlapBoxFindsWhatALoopFinds)
{
	for (int i = 0; i < 60; ++i) {
		SCOPED_TRACE("box " + std::to_string(i));
		const Vector3 center = RandomPosition();
		const Vector3 half(random.Range(0.2F, 4.0F), random.Range(0.2F, 2.0F), random.Range(0.2F, 4.0F));
		const engine::Quaternion rotation = engine::math::Euler(0, Angle(), 0);
		const engine::WorldShape query{
			engine::WorldShape::Kind::Box, engine::OrientedBox::FromRotation(center, half, rotation), {}};
		std::set<const Collider*> expected;
		for (const Collider* collider : colliders)
			if (engine::geometry::Overlaps(query, collider->ComputeWorldShape()))
				expected.insert(collider);
		// One slot for each of the 400 colliders, so the buffer can't cut the answer short.
		std::array<engine::Ref<Collider>, 400> found{};
		const int count = runtime.physics().OverlapBox(center, half, found, rotation);
		std::set<const Collider*> actual;
		for (int f = 0; f < count; ++f)
			actual.insert(found[static_cast<std::size_t>(f)].Get());
		EXPECT_EQ(actual, expected);
	}
}

// Huddles of one to nine animals in a cell and in the cells next to it, some walking, the rest standing still
// long enough to settle: every count of neighbours a collider can meet at once, compared with a loop over every
// pair at every step.
TEST(BroadPhaseHuddles, EveryHuddleSizeMeetsItsNeighboursAsALoopDoes)
{
	for (int huddle = 1; huddle <= 9; ++huddle) {
		SCOPED_TRACE("huddle of " + std::to_string(huddle));
		engine::Runtime runtime;
		runtime.time().SetOneStepPerFrame(true);
		engine::Random random{static_cast<std::uint32_t>(huddle)};
		PairSet book;
		std::vector<Collider*> colliders;
		std::vector<engine::Rigidbody*> walkers;
		// Corners of squares two wide. The offsets below run from 0.1 to 1.9, so the second
		// huddle, for one, starts with x between 2.1 and 3.9.
		const std::array<Vector3, 4> cells{Vector3(0, 0, 0), Vector3(2, 0, 0), Vector3(0, 0, 2), Vector3(-2, 0, 2)};
		for (const Vector3& cell : cells)
			for (int i = 0; i < huddle; ++i) {
				auto& object = runtime.CreateGameObject("Animal");
				object.transform().SetPosition(cell + Vector3(random.Range(0.1F, 1.9F), 0, random.Range(0.1F, 1.9F)));
				auto& ball = object.AddComponent<engine::SphereCollider>();
				ball.SetRadius(random.Range(0.2F, 0.9F));
				ball.SetIsTrigger(random.Range(0, 2) == 0);
				object.AddComponent<PairBook>(book);
				// Within each cell the even ones walk: a huddle of nine has five walkers and four
				// without a body, a huddle of one has only a walker.
				if (i % 2 == 0)
					walkers.push_back(&object.AddComponent<engine::Rigidbody>());
				colliders.push_back(&ball);
			}
		// Walking fills steps 0 to 11 and 20 to 31, with eight steps of rest after each.
		for (int step = 0; step < 40; ++step) {
			SCOPED_TRACE("step " + std::to_string(step));
			// The walkers stop now and then, so that they settle and start again.
			if (step % 20 < 12)
				for (engine::Rigidbody* walker : walkers)
					walker->MovePosition(walker->position() + Vector3(random.Range(-0.3F, 0.3F), 0, random.Range(-0.3F, 0.3F)));
			runtime.Frame(0.02F);
			PairSet expected;
			for (std::size_t a = 0; a < colliders.size(); ++a)
				for (std::size_t b = a + 1; b < colliders.size(); ++b)
					if ((colliders[a]->isTrigger() || colliders[b]->isTrigger()) &&
						engine::geometry::Overlaps(colliders[a]->ComputeWorldShape(), colliders[b]->ComputeWorldShape()))
						expected.insert({std::min(colliders[a], colliders[b]), std::max(colliders[a], colliders[b])});
			ASSERT_EQ(book, expected);
		}
	}
}

}
