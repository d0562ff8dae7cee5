/*
 * Tests whether an animal's way ahead is clear, judged by three rays cast forward from its left,
 * centre and right points. The Meadow fixture sets up layers, raycaster and the tapped animal, and
 * each test adds bodies around it. A check gives a verdict and, on request, the nearest hit, while
 * the counters tell how many blockers a ray met.
 */
#include "gameplay/Animal/Collision/AnimalCollisionHandler.h"
#include "gameplay/Animal/Utils/AnimalIsFreeChecking.h"
#include "gameplay/LayerConstants.h"
#include "framework/Infrastracture/Services/Raycast/Raycaster.h"

#include "engine/GameObject.h"
#include "engine/Physics.h"
#include "engine/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Kestrane::GameLogic;

// The defaults describe an ordinary zone animal, so a case spells out only what differs.
struct Blocker {
	const char* name;
	engine::Vector3 position;
	engine::Vector3 size{0.7F, 1.0F, 1.0F};
	const char* layer = LayerConstants::ANIMAL_IN_ZONE;
};

struct Case {
	const char* what;
	std::vector<Blocker> blockers;
	bool free;
	// Empty when the way is free, as the hit then holds no collider.
	const char* reported;
};

// The tapped animal stands at the origin facing +z, its rays starting at its front, 0.3 to each side.
struct Meadow {
	// Members are initialised in the order they are declared, so the runtime has to stay first and
	// the layers ahead of the checking object.
	engine::Runtime runtime;
	Kestrane::Infastructure::Raycaster raycaster{runtime};
	// The layers exist before the test builds its mask, as the level scene sets them up first.
	bool layers = (LayerConstants::Setup(runtime.physics()), true);
	AnimalIsFreeChecking checking{runtime};
	AnimalCollisionHandler* animal = nullptr;

	Meadow()
	{
		checking.Constructor(raycaster);
		engine::GameObject& object = Body("Tapped", {0, 0, 0}, {0.7F, 1.0F, 1.0F}, LayerConstants::ANIMAL_IN_ZONE);
		auto point = [&](const char* name, float x) {
			engine::GameObject& node = runtime.CreateGameObject(name, &object.transform());
			// The body is 1 deep around the origin, so z = 0.5 puts the ray starts exactly on its
			// front face.
			node.transform().SetLocalPosition({x, 0.5F, 0.5F});
			return &node.transform();
		};
		animal = &object.AddComponent<AnimalCollisionHandler>(point("Left", -0.3F), point("Right", 0.3F), point("Center", 0));
	}

	engine::GameObject& Body(const std::string& name, const engine::Vector3& at, const engine::Vector3& size, const char* layer)
	{
		engine::GameObject& object = runtime.CreateGameObject(name);
		object.transform().SetPosition(at);
		object.SetLayer(runtime.physics().NameToLayer(layer));
		auto& box = object.AddComponent<engine::BoxCollider>();
		// Raised by half its height, the box spans y = 0 to 1 and the rays at 0.5 meet its middle.
		box.SetCenter({0, 0.5F, 0});
		box.SetSize(size);
		box.SetIsTrigger(true);
		return object;
	}
};

TEST(AnimalIsFreeChecking, ThreeForwardRaysFindTheNearestBlockerOfTheZone)
{
	// Half of the 0.7 width is 0.35. A body at x = 0.6 spans 0.25 to 0.95 and catches just the
	// right ray at 0.3, while one at 1.3 begins at 0.95 and is missed. Near has its front at z =
	// 1.0 and Farther at 2.5, so Near is reported.
	const Case cases[] = {
		{"nothing ahead", {}, true, ""},
		{"straight ahead", {{"Ahead", {0, 0, 2}}}, false, "Ahead"},
		{"only the right ray meets it", {{"Right", {0.6F, 0, 2}}}, false, "Right"},
		{"the next lane", {{"Beside", {1.3F, 0, 2}}}, true, ""},
		{"behind", {{"Behind", {0, 0, -2}}}, true, ""},
		{"far ahead still blocks", {{"Far", {0, 0, 40}}}, false, "Far"},
		{"out of the zone", {{"Walker", {0, 0, 2}, {0.7F, 1, 1}, LayerConstants::ANIMAL_OUT_ZONE}}, true, ""},
		{"the nearer of two", {{"Near", {0, 0, 1.5F}, {0.1F, 1, 1}}, {"Farther", {-0.3F, 0, 3}, {0.1F, 1, 1}}}, false, "Near"},
		{"equal distances: the left ray wins",
			{{"Centre", {0, 0, 2}, {0.1F, 1, 1}}, {"LeftOne", {-0.3F, 0, 2}, {0.1F, 1, 1}}}, false, "LeftOne"},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.what);
		Meadow meadow;
		for (const Blocker& blocker : c.blockers)
			meadow.Body(blocker.name, blocker.position, blocker.size, blocker.layer);
		engine::RaycastHit hit;
		EXPECT_EQ(meadow.checking.CheckIsAnimalFree(*meadow.animal, hit), c.free);
		// The overload without a hit has to reach the same verdict.
		EXPECT_EQ(meadow.checking.CheckIsAnimalFree(*meadow.animal), c.free);
		const engine::Collider* collider = hit.collider.Get();
		EXPECT_EQ(collider != nullptr ? collider->gameObject().name() : std::string(), c.reported);
	}
}

TEST(AnimalIsFreeChecking, TheAnimalsOwnBodyNeverBlocksIt)
{
	Meadow meadow;
	// Rays that start on the body's own front face may report the body itself: it is not a blocker.
	EXPECT_TRUE(meadow.checking.CheckIsAnimalFree(*meadow.animal));
	// Zero or a negative number passes, since either means that no blocker was counted.
	EXPECT_LE(meadow.checking.lastLeftCount(), 0);
	EXPECT_LE(meadow.checking.lastCenterCount(), 0);
	meadow.Body("Ahead", {0, 0, 3}, {0.7F, 1, 1}, LayerConstants::ANIMAL_IN_ZONE);
	EXPECT_FALSE(meadow.checking.CheckIsAnimalFree(*meadow.animal));
	// Exactly one, so the body ahead is counted and the animal's own is not.
	EXPECT_EQ(meadow.checking.lastCenterCount(), 1);
}

}
