/*
 * Casts rays and boxes at unit cubes placed along the z axis. Casts with a layer mask are limited
 * in distance and see only the chosen layer, while the cast without a mask returns the nearest
 * object of whatever layer, at greater distances too. Overloads that fill a buffer return the
 * number of hits written, which cannot exceed the buffer's size.
 */
#include "framework/Infrastracture/Services/Raycast/Raycaster.h"

#include "engine/GameObject.h"
#include "engine/Physics.h"
#include "engine/Runtime.h"
#include "engine/physics/BoxCollider.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using Kestrane::Infastructure::IRaycater;
using Kestrane::Infastructure::Raycaster;

class RaycasterTest : public ::testing::Test {
protected:
	RaycasterTest() : raycaster(runtime)
	{
		clickable = runtime.physics().RegisterLayer("Clickable");
		mask = engine::LayerMask::FromLayer(clickable);
	}

	engine::GameObject& Box(const std::string& name, float z, int layer)
	{
		engine::GameObject& object = runtime.CreateGameObject(name);
		object.SetLayer(layer);
		object.transform().SetPosition({0.0F, 0.0F, z});
		// The cube is centred on z, so its near face lies at z - 0.5, and that face decides
		// whether a cast reaches it.
		object.AddComponent<engine::BoxCollider>().SetSize({1.0F, 1.0F, 1.0F});
		return object;
	}

	engine::Runtime runtime;
	Raycaster raycaster;
	int clickable = 0;
	engine::LayerMask mask;
	const engine::Ray forward{{0.0F, 0.0F, 0.0F}, {0.0F, 0.0F, 1.0F}};
};

TEST_F(RaycasterTest, LayerCastsStopAtAThousandUnitsButTheUnfilteredCastDoesNot)
{
	// The near faces are at 9.5, 998.5 and 1001.5, so only the last lies beyond the 1000 units of
	// a layer cast.
	const struct {
		float z;
		bool filteredHit;
	} cases[] = {{10.0F, true}, {999.0F, true}, {1002.0F, false}};
	for (const auto& c : cases) {
		SCOPED_TRACE(c.z);
		engine::GameObject& target = Box("Target", c.z, clickable);
		engine::RaycastHit hit;
		EXPECT_EQ(raycaster.Cast(forward, hit, mask), c.filteredHit);
		std::array<engine::RaycastHit, 4> hits;
		EXPECT_EQ(raycaster.Cast(forward, hits, mask), c.filteredHit ? 1 : 0);
		EXPECT_EQ(raycaster.Cast(forward), &target);
		runtime.Destroy(target);
		// The cube has to be gone before the next case: the one at 10 would stand in front of the
		// one at 999 and be hit first.
		runtime.FlushDestroys();
	}
}

TEST_F(RaycasterTest, LayerCastsIgnoreOtherLayersAndFillOnlyTheBuffer)
{
	// This cube is nearest to the origin but on another layer, so masked casts must pass through
	// it to reach the clickable ones at 5, 7 and 9.
	Box("Default", 3.0F, 0);
	for (int i = 0; i < 3; ++i)
		Box("Clickable" + std::to_string(i), 5.0F + 2.0F * static_cast<float>(i), clickable);
	engine::RaycastHit hit;
	ASSERT_TRUE(raycaster.Cast(forward, hit, mask));
	EXPECT_EQ(hit.collider->gameObject().name(), "Clickable0");

	std::array<engine::RaycastHit, 2> shortBuffer;
	// Three cubes lie on the ray, but two results fit; the third is dropped and not counted. The
	// box cast below keeps the same limit.
	EXPECT_EQ(raycaster.Cast(forward, shortBuffer, mask), 2);
	std::array<engine::RaycastHit, 2> boxHits;
	EXPECT_EQ(raycaster.BoxCast({0.0F, 0.0F, 0.0F}, {0.2F, 0.2F, 0.2F}, {0.0F, 0.0F, 1.0F}, engine::math::Identity,
				  boxHits, mask),
		2);
	EXPECT_EQ(raycaster.Cast(forward)->name(), "Default");
}

}
