/*
 * Tests three small view helpers: a shadow that fades with height, a bubble that keeps facing the
 * camera, and a scale pulse. The pure calculations are called directly with fixed inputs, while
 * the behaviour over time runs frame by frame in a runtime. The pulse tests rely on the default
 * scale range and pace, so changing those defaults moves the numbers here.
 */
#include "gameplay/Bouncer.h"
#include "gameplay/LookingAtCamera.h"
#include "gameplay/ShadowController.h"

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/Transform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

namespace {

using namespace Kestrane::GameLogic;

TEST(ShadowController, FadesLinearlyWithTheCharactersHeight)
{
	// With a span of 5 and an offset of 0.3 the factor is 1 - (height + 0.3) / 5, held between 0
	// and 1: a height of 2.2 gives 1 - 2.5 / 5 = 0.5.
	const struct {
		float height;
		float fade;
	} cases[] = {{-1.0F, 1.0F}, {-0.3F, 1.0F}, {2.2F, 0.5F}, {4.7F, 0.0F}, {9.0F, 0.0F}};
	for (const auto& c : cases)
		EXPECT_NEAR(ShadowController::FadeFactor(c.height, 5.0F, 0.3F), c.fade, 1e-5F) << "height " << c.height;
	// A zero fade span never divides by zero.
	EXPECT_EQ(ShadowController::FadeFactor(1.0F, 0.0F, 0.3F), 0.0F);
	EXPECT_EQ(ShadowController::FadeFactor(-1.0F, 0.0F, 0.3F), 1.0F);
}

TEST(LookingAtCamera, FacesTheCameraAndKeepsTheFixedAngles)
{
	const engine::Quaternion camera = engine::math::Euler(50, 20, 0);
	const engine::Quaternion free = LookingAtCamera::Facing(camera, {0, 0, 0});
	// A plain billboard: its forward points back at the camera, its up is the camera's up.
	const engine::Vector3 forward = free * engine::math::Forward;
	const engine::Vector3 towardsCamera = camera * engine::math::Back;
	EXPECT_NEAR(engine::math::Distance(forward, towardsCamera), 0.0F, 1e-4F);
	const engine::Vector3 pitched = engine::math::ToEuler(LookingAtCamera::Facing(camera, {30, 0, 0}));
	// The fixed 30 wins over the pitch that the camera's 50 degrees would lead to.
	EXPECT_NEAR(pitched.x, 30.0F, 1e-3F);
}

// The bubble skips its write while nothing it depends on has turned; every turn below must still be
// answered at the next frame.
TEST(LookingAtCamera, FacesTheCameraAgainAfterEveryTurnAroundIt)
{
	// The bubble hangs under a turned animal, so its local rotation has to make up for the
	// parent's 70 degrees.
	struct Rig {
		engine::Runtime runtime;
		engine::GameObject& eye = runtime.CreateGameObject("Camera");
		engine::GameObject& animal = runtime.CreateGameObject("Animal");
		engine::GameObject& bubble = runtime.CreateGameObject("Bubble", &animal.transform());

		Rig()
		{
			eye.SetTag(engine::Camera::MainCameraTag);
			eye.AddComponent<engine::Camera>();
			eye.transform().SetRotation(engine::math::Euler(50, 20, 0));
			animal.transform().SetRotation(engine::math::Euler(0, 70, 0));
			bubble.AddComponent<LookingAtCamera>();
			// These frames let the bubble settle, so each case starts from a state in which its
			// write can be skipped.
			runtime.RunFrames(2);
		}
	};
	const struct {
		std::string name;
		std::function<void(Rig&)> turn;
	} cases[] = {
		{"nothing", [](Rig&) {}},
		{"the animal turned",
			[](Rig& r) {
				r.animal.transform().Rotate({0, 45, 0});
			}},
		{"the camera turned", [](Rig& r) { r.eye.transform().SetRotation(engine::math::Euler(35, -10, 0)); }},
		{"the bubble turned by something else",
			[](Rig& r) { r.bubble.transform().SetLocalRotation(engine::math::Euler(0, 0, 90)); }},
		{"the bubble moved under another parent",
			[](Rig& r) {
				engine::GameObject& bus = r.runtime.CreateGameObject("Bus");
				// A local rotation that suited the animal's yaw of 70 cannot suit -120, so keeping
				// the old one would fail.
				bus.transform().SetRotation(engine::math::Euler(0, -120, 0));
				r.bubble.transform().SetParent(&bus.transform(), false);
			}},
	};
	for (const auto& c : cases) {
		SCOPED_TRACE(c.name);
		Rig rig;
		c.turn(rig);
		// One frame is all the bubble gets to catch up.
		rig.runtime.Frame(1.0F / 60.0F);
		const engine::Vector3 forward = rig.bubble.transform().rotation() * engine::math::Forward;
		const engine::Vector3 towardsCamera = rig.eye.transform().rotation() * engine::math::Back;
		EXPECT_NEAR(engine::math::Distance(forward, towardsCamera), 0.0F, 1e-4F);
	}
}

TEST(Bouncer, TheApproachTakesTheLoopsOwnPaceAndNeverRunsBackwards)
{
	engine::Runtime runtime;
	engine::GameObject& model = runtime.CreateGameObject("Model");
	Bouncer bouncer;
	bouncer.transform = &model.transform();
	// The largest scale is the start point and a full swing of 0.1 takes one second, so 0.95 is
	// 0.05 / 0.1 = half a second away; 1.2 lies past the start and gives 0.
	const struct {
		float scale;
		float seconds;
	} cases[] = {{1.0F, 0.0F}, {0.95F, 0.5F}, {0.9F, 1.0F}, {1.2F, 0.0F}};
	for (const auto& c : cases) {
		model.transform().SetLocalScale({c.scale, c.scale, c.scale});
		EXPECT_NEAR(bouncer.CalculateDurationToStartPoint(), c.seconds, 1e-4F) << "scale " << c.scale;
	}
	// Odd values never give a negative or non-finite duration.
	bouncer.bounceMaxMin = {1.0F, 1.0F};
	EXPECT_EQ(bouncer.CalculateDurationToStartPoint(), 0.0F);
	bouncer.Play(runtime);
	bouncer.Stop();
	EXPECT_EQ(model.transform().localScale().x, bouncer.initScale);
}

TEST(Bouncer, PulsesBetweenItsLargestAndSmallestScaleAndStopRestoresIt)
{
	engine::Runtime runtime;
	engine::GameObject& model = runtime.CreateGameObject("Model");
	Bouncer bouncer;
	bouncer.transform = &model.transform();
	bouncer.Play(runtime);
	float smallest = 1.0F;
	// 150 frames are 2.5 seconds, longer than the one-second swing between the two scales; the
	// tolerance below covers frames that miss the exact low point.
	for (int frame = 0; frame < 150; ++frame) {
		runtime.Frame(1.0F / 60.0F);
		smallest = std::min(smallest, model.transform().localScale().x);
	}
	EXPECT_NEAR(smallest, 0.9F, 0.02F);
	bouncer.Stop();
	// A pulse left running would change the scale again in this frame.
	runtime.Frame(1.0F / 60.0F);
	EXPECT_EQ(model.transform().localScale().x, 1.0F);
}

}
