/*
 * Plays a box from its template frame by frame in a private runtime. A tap or an animal running in
 * shakes it, removal plays the disappearance and destroys the box some time later, and idle
 * wiggles come after a random wait. The tests steer the box through its components and then read
 * the animator's state, the log and the objects left in the scene.
 */
#include "content/Templates/BoxTemplate.h"
#include "gameplay/Animal/AnimalFacade.h"
#include "gameplay/Box/BoxAnimator.h"
#include "gameplay/Box/BoxClickHandler.h"
#include "gameplay/Box/BoxIdleAnimationPlayer.h"
#include "gameplay/Box/BoxRemover.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Template.h"
#include "engine/animation/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"

#include <gtest/gtest.h>

namespace {

using namespace Kestrane::GameLogic;
constexpr float Frame = 1.0F / 60.0F;

// One box from the shipped template, standing at the origin.
struct Crate {
	// Declared before the runtime, so it exists while the template is instantiated and until the
	// runtime is gone.
	engine::LogCapture log;
	engine::Runtime runtime;
	engine::GameObject* object = nullptr;
	BoxRemover* box = nullptr;

	Crate()
	{
		object = &runtime.Instantiate(Kestrane::Content::BoxTemplate());
		box = object->TryGetComponent<BoxRemover>();
		// One frame passes here, so a test meets a box that has already been through its first
		// update.
		runtime.Frame(Frame);
	}

	[[nodiscard]] engine::Animator& Animator() const { return *object->TryGetComponent<engine::Animator>(); }
	// Asks the scene instead of using `box`, because that pointer must not be followed once the
	// object is destroyed.
	[[nodiscard]] bool Alive() const { return !runtime.FindObjectsOfType<BoxRemover>().empty(); }

	// A bare animal body (a trigger on its own rigid body) that can walk into the box.
	engine::Rigidbody& Walker(const engine::Vector3& at)
	{
		engine::GameObject& walker = runtime.CreateGameObject("Walker");
		walker.transform().SetPosition(at);
		auto& body = walker.AddComponent<engine::Rigidbody>();
		auto& collider = walker.AddComponent<engine::BoxCollider>();
		collider.SetCenter({0, 0.5F, 0});
		// One unit deep: a walker at z = -3 covers -3.5 to -2.5, and at the origin it covers -0.5
		// to 0.5.
		collider.SetSize({0.7F, 1.0F, 1.0F});
		collider.SetIsTrigger(true);
		walker.AddComponent<AnimalFacade>();
		return body;
	}
};

TEST(Box, ATapOnlyShakesTheBox)
{
	Crate crate;
	ASSERT_NE(crate.box, nullptr);
	auto* click = crate.object->TryGetComponentInChildren<BoxClickHandler>();
	ASSERT_NE(click, nullptr);
	click->OnClick();
	crate.runtime.Frame(Frame);
	EXPECT_TRUE(crate.Animator().IsInState("Hit"));
	crate.runtime.RunFor(1.0F);
	EXPECT_TRUE(crate.Animator().IsInState("Rest"));
	EXPECT_TRUE(crate.Alive());
	EXPECT_FALSE(crate.log.Contains("Destroy Box"));
}

TEST(Box, AnAnimalRunningInShakesItOncePerEntry)
{
	Crate crate;
	engine::Rigidbody& walker = crate.Walker({0, 0, -3});
	int shakes = 0;
	bool wasShaking = false;
	// Counts the starts of shakes: a frame adds one only if the box is in "Hit" and was not in the
	// frame before. `wasShaking` lives outside the lambda, so a shake that spans two calls is not
	// counted twice.
	auto run = [&](float seconds) {
		for (int frame = 0; frame < static_cast<int>(seconds * 60.0F); ++frame) {
			crate.runtime.Frame(Frame);
			const bool shaking = crate.Animator().IsInState("Hit");
			shakes += shaking && !wasShaking ? 1 : 0;
			wasShaking = shaking;
		}
	};
	for (int pass = 0; pass < 2; ++pass) {
		walker.MovePosition({0, 0, 0});
		// Standing inside for a while shakes it only once.
		run(1.5F);
		// Stepping out again makes the next pass a new entry, hence two shakes for two passes.
		walker.MovePosition({0, 0, -3});
		run(0.5F);
	}
	EXPECT_EQ(shakes, 2);
}

TEST(Box, DisappearsAndIsDestroyedThreeSecondsAfterTheClipEndsWhateverIdleDoes)
{
	Crate crate;
	auto* touched = crate.object->TryGetComponent<engine::BoxCollider>();
	auto* click = crate.object->TryGetComponentInChildren<BoxClickHandler>();
	ASSERT_NE(touched, nullptr);
	int disappeared = 0;
	crate.box->animator()->OnDsiappearenced.Add([&] { ++disappeared; });
	crate.box->Remove();
	// No frame has run since Remove, so both colliders must be switched off inside that call.
	EXPECT_FALSE(touched->enabled());
	EXPECT_FALSE(click->gameObject().TryGetComponent<engine::BoxCollider>()->enabled());
	// A late wiggle must not cancel the disappearance.
	crate.box->animator()->PlayIdleAnimation();
	crate.runtime.RunFor(0.3F);
	EXPECT_TRUE(crate.Animator().IsInState("Disappearance"));
	EXPECT_EQ(disappeared, 0);
	// Waits at most 120 frames, two seconds at this rate. The assertion after it tells the end of
	// the clip from a wait that ran out.
	crate.runtime.RunUntil([&] { return disappeared > 0; }, 120);
	ASSERT_EQ(disappeared, 1);
	EXPECT_TRUE(crate.log.Contains(engine::LogLevel::Info, "Destroy Box"));
	// 2.8 s falls short of three seconds and 2.8 + 0.4 = 3.2 s is past them, so the delay is
	// pinned down without relying on an exact frame.
	crate.runtime.RunFor(2.8F);
	EXPECT_TRUE(crate.Alive());
	crate.runtime.RunFor(0.4F);
	EXPECT_FALSE(crate.Alive());
	EXPECT_EQ(disappeared, 1);
}

TEST(Box, IdlesAtItsOwnRhythmWithinTheTemplateRange)
{
	Crate crate;
	auto* idle = crate.object->TryGetComponent<BoxIdleAnimationPlayer>();
	ASSERT_NE(idle, nullptr);
	// An offset below the base time keeps the shortest wait, base minus offset, above zero.
	EXPECT_GT(idle->timeToPlay(), idle->offset());
	for (int draw = 0; draw < 50; ++draw) {
		const float time = idle->GetRandomTime();
		EXPECT_GE(time, idle->timeToPlay() - idle->offset());
		EXPECT_LE(time, idle->timeToPlay() + idle->offset());
	}
	// The limit is the longest possible wait plus half a second, turned into frames. A base of 5
	// and an offset of 2, for example, would give 7.5 * 60 = 450 frames.
	crate.runtime.RunUntil([&] { return crate.Animator().IsInState("Idle"); },
		static_cast<int>((idle->timeToPlay() + idle->offset() + 0.5F) * 60.0F));
	EXPECT_TRUE(crate.Animator().IsInState("Idle"));
}

}
