/*
 * Instantiates the conveyor and barn templates in an empty runtime and checks that what they build
 * can be played with. For a conveyor that means a belt with a path of real length, positive speed
 * and spacing, and a label; for the barn, a free spot on the ground in front of it. Required
 * components are asserted first, since the later checks read through their pointers.
 */
#include "content/Templates/ConveyerTemplate.h"
#include "content/Templates/LittleHouseTemplate.h"
#include "gameplay/Animal/LittleHouse/LittleHouseController.h"
#include "gameplay/Animal/LittleHouse/LittleHouseFreeSpaceChecker.h"
#include "gameplay/Conveyer/ConveyerBeltMovement.h"
#include "gameplay/Conveyer/ConveyerController.h"

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/Template.h"
#include "engine/paths/BezierPath.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace Kestrane;

TEST(DesignElementTemplates, EveryConveyorHasAPathAWindowAndASpacing)
{
	// Another conveyor template can join this list; every entry gets a runtime of its own, so no
	// objects carry over between entries.
	for (const engine::Template& source : {Content::ConveyerTemplate()}) {
		SCOPED_TRACE(source.name);
		engine::Runtime runtime;
		engine::GameObject& conveyor = runtime.Instantiate(source);
		auto* belt = conveyor.TryGetComponent<GameLogic::ConveyerBeltMovement>();
		ASSERT_NE(belt, nullptr);
		ASSERT_NE(conveyor.TryGetComponent<GameLogic::ConveyerController>(), nullptr);
		ASSERT_NE(belt->path(), nullptr);
		EXPECT_GT(belt->path()->length(), 0.0F);
		EXPECT_GE(belt->animalsInConveyer(), 1);
		// Checked separately because an infinite spacing would pass the greater-than-zero test
		// below.
		EXPECT_TRUE(std::isfinite(belt->distanceBetween()));
		EXPECT_GT(belt->distanceBetween(), 0.0F);
		EXPECT_GT(belt->speed(), 0.0F);
		// The label keeps the template's text until the belt has been filled.
		auto* label = conveyor.TryGetComponentInChildren<engine::Text>(true);
		ASSERT_NE(label, nullptr);
		EXPECT_EQ(label->text(), Content::BeltLabelTemplateText);
	}
}

TEST(DesignElementTemplates, TheBarnSpotStandsOnTheGroundInFrontOfTheDoorsClearOfTheBarn)
{
	engine::Runtime runtime;
	engine::GameObject& barn = runtime.Instantiate(Content::LittleHouseTemplate());
	auto* checker = barn.TryGetComponent<GameLogic::LittleHouseFreeSpaceChecker>();
	auto* body = barn.TryGetComponent<engine::BoxCollider>();
	ASSERT_NE(checker, nullptr);
	ASSERT_NE(body, nullptr);
	ASSERT_NE(barn.TryGetComponent<GameLogic::LittleHouseController>(), nullptr);
	const engine::Vector3 spot = checker->Position();
	EXPECT_FLOAT_EQ(spot.y, 0.0F);
	// The doors face positive z, so the spot has to lie on that side.
	EXPECT_GT(spot.z, 0.0F);
	// An animal standing on the spot (a body one metre long) does not touch the barn's own collider.
	EXPECT_GT(spot.z - 0.5F, body->bounds().max().z);
	// No animal has been created in this runtime, so the checker must accept the very spot it
	// hands out.
	EXPECT_TRUE(checker->IsPositionHouseCheckSpace(spot));
}

}
