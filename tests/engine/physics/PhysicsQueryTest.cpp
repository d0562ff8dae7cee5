/*
 * Checks rays, box overlaps and box casts on scenes small enough to work out each answer by hand.
 * Every test builds a Row, which owns a runtime and places named unit boxes, and then mostly
 * compares the names of what was hit. Apart from the test that destroys a collider, no frame is
 * run, so the queries must see new boxes and changes to them at once. Tables of cases cover the
 * variations, with a fresh Row for each case where the case itself alters the scene.
 */
#include "engine/GameObject.h"
#include "engine/Physics.h"
#include "engine/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Geometry.h"
#include "engine/physics/SphereCollider.h"

#include <gtest/gtest.h>
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using engine::BoxCollider;
using engine::GameObject;
using engine::LayerMask;
using engine::Ray;
using engine::RaycastHit;
using engine::Ref;
using engine::Vector3;

// "(gone)" means there was a hit whose collider has since been destroyed, while "(none)" from the
// overload below means there was no hit.
std::string NameOf(const RaycastHit& hit)
{
	return hit.collider.Get() != nullptr ? hit.collider->gameObject().name() : "(gone)";
}

std::string NameOf(const std::optional<RaycastHit>& hit) { return hit ? NameOf(*hit) : "(none)"; }

// Unit boxes along the z axis; a camera ray looks down it from the origin.
struct Row {
	engine::Runtime runtime;
	// Must stay below runtime: members are initialised in the order they are declared, and this
	// reference is taken from it.
	engine::Physics& physics = runtime.physics();

	// The box reaches half a unit either side of z, so one at 5 is first hit at 4.5. Boxes that
	// name the same layer must end up on one index, or a mask made from that name would miss some
	// of them.
	GameObject& Box(const std::string& name, float z, const std::string& layer = "Default")
	{
		GameObject& object = runtime.CreateGameObject(name);
		object.transform().SetPosition({0, 0, z});
		object.SetLayer(physics.RegisterLayer(layer));
		object.AddComponent<BoxCollider>();
		return object;
	}
	std::optional<RaycastHit> Cast(LayerMask mask = LayerMask::Everything(), float maxDistance = engine::Physics::Infinity)
	{
		return physics.Raycast({{0, 0, 0}, {0, 0, 1}}, maxDistance, mask);
	}
};

TEST(PhysicsQueries, NearestRayFollowsMasksDistancesAndTheLiveScene)
{
	// Each cast first makes its change to the scene, if it has one, and then queries it in the
	// same call.
	struct Case {
		std::string name;
		std::function<std::optional<RaycastHit>(Row&, GameObject& button, GameObject& animal)> cast;
		std::string expected;
	};
	// Button's near face is at 4.5 and Cow's at 9.5, so "Cow" as the answer means Button was
	// passed over. The limit is inclusive: 4.4 finds nothing and 4.5 finds Button.
	const Case cases[] = {
		{"everything", [](Row& r, GameObject&, GameObject&) { return r.Cast(); }, "Button"},
		{"only \"Clickable\"", [](Row& r, GameObject&, GameObject&) { return r.Cast(r.physics.GetMask("Clickable")); },
			"Button"},
		{"only \"AnimalInZone\"",
			[](Row& r, GameObject&, GameObject&) { return r.Cast(r.physics.GetMask("AnimalInZone")); }, "Cow"},
		{"an empty mask", [](Row& r, GameObject&, GameObject&) { return r.Cast(LayerMask::Nothing()); }, "(none)"},
		{"short of the first face", [](Row& r, GameObject&, GameObject&) { return r.Cast(LayerMask::Everything(), 4.4F); },
			"(none)"},
		{"just reaching the first face",
			[](Row& r, GameObject&, GameObject&) { return r.Cast(LayerMask::Everything(), 4.5F); }, "Button"},
		{"a trigger is hit",
			[](Row& r, GameObject& button, GameObject&) {
				button.GetComponent<BoxCollider>().SetIsTrigger(true);
				return r.Cast();
			},
			"Button"},
		{"a disabled collider is skipped",
			[](Row& r, GameObject& button, GameObject&) {
				button.GetComponent<BoxCollider>().SetEnabled(false);
				return r.Cast();
			},
			"Cow"},
		{"an inactive object is skipped",
			[](Row& r, GameObject& button, GameObject&) {
				button.SetActive(false);
				return r.Cast();
			},
			"Cow"},
		{"a layer change applies at once",
			[](Row& r, GameObject&, GameObject& animal) {
				// The name is known by now because Button was put on that layer first. With Cow
				// moved there, nothing is left for the AnimalInZone mask to find.
				animal.SetLayer(r.physics.NameToLayer("Clickable"));
				return r.Cast(r.physics.GetMask("AnimalInZone"));
			},
			"(none)"},
		{"a transform write applies at once",
			[](Row& r, GameObject& button, GameObject&) {
				// Five units aside, Button spans x from 4.5 to 5.5, clear of the ray along x = 0.
				button.transform().SetPosition({5, 0, 5});
				return r.Cast();
			},
			"Cow"},
		{"a ray starting inside skips that collider",
			[](Row& r, GameObject&, GameObject&) { return r.physics.Raycast({{0, 0, 5}, {0, 0, 1}}); }, "Cow"},
		{"a zero direction hits nothing",
			[](Row& r, GameObject&, GameObject&) { return r.physics.Raycast({{0, 0, 0}, {0, 0, 0}}); }, "(none)"},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.name);
		// A new scene each time, because a case may disable, move or relayer its boxes.
		Row row;
		GameObject& button = row.Box("Button", 5, "Clickable");
		GameObject& animal = row.Box("Cow", 10, "AnimalInZone");
		EXPECT_EQ(NameOf(c.cast(row, button, animal)), c.expected);
	}
}

TEST(PhysicsQueries, HitReportsPointNormalAndDistanceOnTurnedAndScaledShapes)
{
	Row row;
	GameObject& parent = row.runtime.CreateGameObject("Barn");
	parent.transform().SetLocalScale({2, 2, 2});
	GameObject& wall = row.runtime.CreateGameObject("Wall", &parent.transform());
	// A world position, not scaled by the parent: the distance expected below counts from z = 10,
	// where a local one would have put the wall at 20.
	wall.transform().SetPosition({0, 0, 10});
	wall.AddComponent<BoxCollider>().SetCenter({0, 0, -0.5F});
	GameObject& ball = row.Box("Ball", 0);
	ball.transform().SetPosition({0, 8, 0});
	// The ball object also carries the box that Box() gave it; switched off, it leaves the sphere
	// as the only shape to hit.
	ball.GetComponent<BoxCollider>().SetEnabled(false);
	ball.AddComponent<engine::SphereCollider>().SetRadius(1.5F);

	// The direction has length two, yet the distance must come back in world units: 8, not 4.
	const auto wallHit = row.physics.Raycast({{0, 0, 0}, {0, 0, 2}});
	ASSERT_TRUE(wallHit.has_value());
	EXPECT_EQ(NameOf(wallHit), "Wall");
	// The centre sits 0.5 local (1 world) before the object; the face another unit nearer.
	EXPECT_NEAR(wallHit->distance, 8.0F, 1e-4F);
	EXPECT_NEAR(glm::length(wallHit->point - Vector3(0, 0, 8)), 0.0F, 1e-4F);
	EXPECT_NEAR(glm::length(wallHit->normal - Vector3(0, 0, -1)), 0.0F, 1e-4F);

	const auto ballHit = row.physics.Raycast({{0, 0, 0}, {0, 1, 0}});
	ASSERT_TRUE(ballHit.has_value());
	EXPECT_EQ(NameOf(ballHit), "Ball");
	// The sphere's centre is 8 up and its radius 1.5, with no scaled parent, so its surface is met
	// at 6.5.
	EXPECT_NEAR(ballHit->distance, 6.5F, 1e-4F);
}

TEST(PhysicsQueries, RayIntoABufferKeepsTheNearestFirstAndTruncates)
{
	Row row;
	// Added out of order, so that an answer in order of creation would not pass for one in order
	// of distance.
	for (const float z : {9.0F, 3.0F, 7.0F, 5.0F, 11.0F})
		row.Box("Box" + std::to_string(static_cast<int>(z)), z, "AnimalInZone");
	// Stands between Box5 and Box7 and would come third in the first case if the mask let it
	// through.
	row.Box("Button", 6, "Clickable");
	struct Case {
		std::string name;
		Ray ray;
		std::size_t buffer;
		std::vector<std::string> expected;
	};
	// Five boxes lie on the line, so the buffer of three must keep the nearest three, not the
	// first three found. A ray from z = 3 starts inside Box3 and leaves it out; one from 20 going
	// back meets Box11 at 8.5 and Box9 at 10.5.
	const Case cases[] = {
		{"buffer of three", {{0, 0, 0}, {0, 0, 1}}, 3, {"Box3", "Box5", "Box7"}},
		{"buffer larger than the hits", {{0, 0, 0}, {0, 0, 1}}, 8, {"Box3", "Box5", "Box7", "Box9", "Box11"}},
		{"from inside the nearest", {{0, 0, 3}, {0, 0, 1}}, 3, {"Box5", "Box7", "Box9"}},
		{"backwards from the far end", {{0, 0, 20}, {0, 0, -1}}, 2, {"Box11", "Box9"}},
	};
	const LayerMask animals = row.physics.GetMask("AnimalInZone");
	for (const Case& c : cases) {
		SCOPED_TRACE(c.name);
		std::array<RaycastHit, 8> storage{};
		const std::span<RaycastHit> hits(storage.data(), c.buffer);
		const int count = row.physics.RaycastNonAlloc(c.ray, hits, 1000.0F, animals);
		ASSERT_EQ(count, static_cast<int>(c.expected.size()));
		for (int i = 0; i < count; ++i) {
			EXPECT_EQ(NameOf(hits[static_cast<std::size_t>(i)]), c.expected[static_cast<std::size_t>(i)]);
			if (i > 0) {
				EXPECT_LT(hits[static_cast<std::size_t>(i - 1)].distance, hits[static_cast<std::size_t>(i)].distance);
			}
		}
	}
}

TEST(PhysicsQueries, HitHandlesReadNullOnceTheColliderIsDestroyed)
{
	Row row;
	GameObject& cow = row.Box("Cow", 5);
	// Kept across the destroy below, to show that the handle inside turns null instead of pointing
	// at a dead collider.
	const auto hit = row.Cast();
	ASSERT_TRUE(hit.has_value());
	row.runtime.Destroy(cow);
	row.runtime.Frame(0.02F);
	EXPECT_EQ(hit->collider.Get(), nullptr);
	EXPECT_FALSE(row.Cast().has_value());
}

TEST(PhysicsQueries, OverlapBoxSeesTheOrientedBoxOnly)
{
	Row row;
	row.Box("Sheep", 0, "AnimalInZone");
	row.Box("Goat", 1.2F, "AnimalInZone");
	row.Box("Pig", -1.2F, "AnimalInZone");
	// Shares Sheep's place but not its layer, so it would show up in the first case if the mask
	// were ignored.
	row.Box("Button", 0, "Clickable");
	GameObject& corner = row.Box("Corner", 0, "AnimalInZone");
	corner.transform().SetPosition({10, 0, 0});
	struct Case {
		std::string name;
		Vector3 center;
		Vector3 halfExtents;
		engine::Quaternion rotation;
		std::size_t buffer;
		std::vector<std::string> expected;
	};
	const engine::Quaternion straight = engine::math::Identity;
	const engine::Quaternion turned = engine::math::Euler(0, 45, 0);
	const Vector3 half{0.5F, 0.5F, 0.5F};
	// Goat begins at z = 0.7 and Pig ends at -0.7, so a half length of 0.5 misses both and 1.0
	// reaches both. The corner box has an edge at x 10.5, z 0.5. Measured along the diagonal, the
	// turned box's centre is 0.92 from it in the first turned case and 0.42 in the second, against
	// a half extent of 0.5.
	const Case cases[] = {
		{"a small box", {0, 0, 0}, half, straight, 4, {"Sheep"}},
		{"long enough for three, oldest first", {0, 0, 0}, {0.5F, 0.5F, 1.0F}, straight, 4, {"Sheep", "Goat", "Pig"}},
		{"a buffer of two", {0, 0, 0}, {0.5F, 0.5F, 1.0F}, straight, 2, {"Sheep", "Goat"}},
		// Turned, its bounds reach the corner box but the box itself does not.
		{"turned beside the corner", {11.15F, 0, 1.15F}, half, turned, 4, {}},
		{"turned onto the corner", {10.8F, 0, 0.8F}, half, turned, 4, {"Corner"}},
	};
	const LayerMask animals = row.physics.GetMask("AnimalInZone");
	for (const Case& c : cases) {
		SCOPED_TRACE(c.name);
		std::array<Ref<engine::Collider>, 4> storage{};
		const int count = row.physics.OverlapBox(c.center, c.halfExtents,
			std::span<Ref<engine::Collider>>(storage.data(), c.buffer), c.rotation, animals);
		std::vector<std::string> names;
		for (int i = 0; i < count; ++i)
			names.push_back(storage[static_cast<std::size_t>(i)]->gameObject().name());
		// Compares order as well as content: overlaps come oldest first, and a short buffer keeps
		// the oldest.
		EXPECT_EQ(names, c.expected);
	}
}

TEST(PhysicsQueries, BoxCastFindsTheNearestAndFillsABuffer)
{
	Row row;
	row.Box("Near", 5);
	row.Box("Far", 9);
	GameObject& side = row.Box("Side", 7);
	// Spans x from 0.4 to 1.4, so a cast box with half width 0.5 clips it and one with 0.2 goes
	// by.
	side.transform().SetPosition({0.9F, 0, 7});
	const auto nearest = row.physics.BoxCast({0, 0, 0}, {0.5F, 0.5F, 0.5F}, {0, 0, 1});
	ASSERT_TRUE(nearest.has_value());
	EXPECT_EQ(NameOf(nearest), "Near");
	// Near's face is at 4.5 and the cast box's own front starts at 0.5, which leaves 4 to travel.
	EXPECT_NEAR(nearest->distance, 4.0F, 1e-3F);
	EXPECT_NEAR(glm::length(nearest->normal - Vector3(0, 0, -1)), 0.0F, 1e-3F);

	std::array<RaycastHit, 4> hits{};
	const int count = row.physics.BoxCastNonAlloc({0, 0, 0}, {0.5F, 0.5F, 0.5F}, {0, 0, 1}, hits);
	ASSERT_EQ(count, 3);
	// Side was made last but is met second, after 6 units against Far's 8, so the order is by
	// distance.
	EXPECT_EQ(NameOf(hits[0]), "Near");
	EXPECT_EQ(NameOf(hits[1]), "Side");
	EXPECT_EQ(NameOf(hits[2]), "Far");
	EXPECT_EQ(row.physics.BoxCastNonAlloc({0, 0, 0}, {0.2F, 0.5F, 0.5F}, {0, 0, 1}, hits), 2)
		<< "a narrower box passes beside the side box";
	// Near holds the start and is left out. The front face travels from 5.2 to 8.2, short of Far's
	// at 8.5.
	EXPECT_FALSE(row.physics.BoxCast({0, 0, 5}, {0.2F, 0.2F, 0.2F}, {0, 0, 1}, engine::math::Identity, 3.0F)
			.has_value())
		<< "starting inside the near box and stopping short of the side one";
}

}
