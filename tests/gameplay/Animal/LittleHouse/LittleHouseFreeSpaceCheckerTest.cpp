#include "gameplay/Animal/LittleHouse/LittleHouseFreeSpaceChecker.h"
#include "gameplay/LayerConstants.h"

#include "engine/GameObject.h"
#include "engine/Physics.h"
#include "engine/Runtime.h"
#include "engine/Transform.h"
#include "engine/physics/BoxCollider.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace Kestrane::GameLogic;

// A house turned a quarter to the right: its spot lies 1.5 m along world +x, 1 m across and 2 m deep.
struct TurnedHouse {
	engine::Runtime runtime;
	LittleHouseFreeSpaceChecker* checker = nullptr;

	TurnedHouse()
	{
		LayerConstants::Setup(runtime.physics());
		engine::GameObject& house = runtime.CreateGameObject("House");
		house.transform().SetRotation(engine::math::Euler(0, 90, 0));
		engine::GameObject& center = runtime.CreateGameObject("Spot", &house.transform());
		center.transform().SetLocalPosition({0, 0, 1.5F});
		checker = &house.AddComponent<LittleHouseFreeSpaceChecker>(&center.transform(), engine::Vector3{1.0F, 2.0F, 2.0F});
	}

	void Body(const engine::Vector3& at, const char* layer)
	{
		engine::GameObject& body = runtime.CreateGameObject("Body");
		body.SetLayer(runtime.physics().NameToLayer(layer));
		body.transform().SetPosition(at);
		auto& box = body.AddComponent<engine::BoxCollider>();
		box.SetSize({0.7F, 1.0F, 1.0F});
		box.SetIsTrigger(true);
	}
};

TEST(LittleHouseFreeSpaceChecker, TestsTheSpotAsTheTurnedHouseHasIt)
{
	TurnedHouse house;
	EXPECT_NEAR(house.checker->Position().x, 1.5F, 1e-4F);
	struct Case {
		engine::Vector3 point;
		bool inside;
	};
	// The box is 2 m deep along the house's forward (world x) and 1 m wide across it (world z).
	const Case cases[] = {{{1.5F, 0, 0}, true}, {{2.4F, 0, 0}, true}, {{1.5F, 0, 0.6F}, false}, {{2.6F, 0, 0}, false},
		{{0, 0, 1.5F}, false}, {{1.5F, 1.2F, 0}, false}};
	for (const Case& test : cases) {
		SCOPED_TRACE(engine::math::ToString(test.point));
		EXPECT_EQ(house.checker->IsPositionHouseCheckSpace(test.point), test.inside);
	}
}

TEST(LittleHouseFreeSpaceChecker, OnlyAZoneAnimalOnTheSpotTakesIt)
{
	TurnedHouse house;
	int count = -1;
	EXPECT_TRUE(house.checker->CheckForFreeSpace(count));
	EXPECT_EQ(count, 0);
	// Where the spot would be without the turn, and an animal that has left the zone, change nothing.
	house.Body({0, 0.5F, 1.5F}, LayerConstants::ANIMAL_IN_ZONE);
	house.Body({1.5F, 0.5F, 0}, LayerConstants::ANIMAL_OUT_ZONE);
	EXPECT_TRUE(house.checker->CheckForFreeSpace(count));
	house.Body({2.0F, 0.5F, 0}, LayerConstants::ANIMAL_IN_ZONE);
	EXPECT_FALSE(house.checker->CheckForFreeSpace(count));
	EXPECT_EQ(count, 1);
}

}
