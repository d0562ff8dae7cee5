/*
 * Exercises single tweens through their handles: delay, loops, pausing, killing, callbacks and the
 * loss of their target. Most cases animate the fixture's own float with a linear ease, so an
 * expected value is plain arithmetic on elapsed time. Others move transforms or interface
 * components, and the last one lets the runtime's frames drive the tweens instead of calling the
 * manager's update.
 */
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Ease;
using engine::LoopType;
using engine::TweenHandle;
using engine::Vector3;

// Drives the tween manager directly, so each case controls time to the step.
class TweenFixture : public testing::Test {
protected:
	// Runs whole steps until the asked time is covered, with a small margin against rounding.
	void Advance(float seconds, float step = 0.125F)
	{
		for (float done = 0.0F; done < seconds - 1e-6F; done += step)
			tweens().Update(step);
	}
	engine::TweenManager& tweens() { return runtime.tweens(); }
	// Animates the shared value field, so two of these running together would write over each
	// other.
	TweenHandle Linear(float to, float seconds)
	{
		return tweens().Float([this] { return value; }, [this](float v) { value = v; }, to, seconds).SetEase(Ease::Linear);
	}

	engine::Runtime runtime;
	float value = 0.0F;
	std::vector<std::string> calls;
};

TEST_F(TweenFixture, CallbacksRunOnceEachInOrderAndTheHandleOutlivesTheTween)
{
	// The delay ends at 0.5 and the tween at 1.5. At 1.0 it is half way from 4 to 10, which is 7.
	TweenHandle handle = Linear(10.0F, 1.0F).SetDelay(0.5F);
	handle.OnStart([&] { calls.push_back("start " + std::to_string(value)); })
		.OnComplete([&] { calls.push_back("complete"); })
		.OnKill([&] { calls.push_back("kill"); });
	Advance(0.25F);
	value = 4.0F; // Changed during the delay: the tween starts from here.
	EXPECT_TRUE(calls.empty());
	EXPECT_FALSE(handle.IsPlaying());
	Advance(0.75F);
	// The logged 4 shows that OnStart runs before the tween writes its first new value.
	EXPECT_EQ((std::vector<std::string>{"start 4.000000"}), calls);
	EXPECT_FLOAT_EQ(4.0F + 6.0F * 0.5F, value);
	Advance(1.0F);
	EXPECT_EQ((std::vector<std::string>{"start 4.000000", "complete", "kill"}), calls);
	EXPECT_FLOAT_EQ(10.0F, value);
	EXPECT_FALSE(handle.IsActive());
	// A handle whose tween has ended must accept further calls and ignore them, so the late
	// callback is never logged.
	handle.Kill(true);
	handle.SetEase(Ease::OutBack).OnComplete([&] { calls.push_back("late"); });
	Advance(1.0F);
	EXPECT_EQ(3U, calls.size());
	EXPECT_EQ(0, tweens().ActiveCount());
}

struct LoopCase {
	const char* name;
	int loops;
	LoopType type;
	std::vector<std::pair<float, float>> timeAndValue;
	// Matches the initial value of completedAt, so the endless cases pass by leaving it untouched.
	float completesAt; // negative: never
};

TEST_F(TweenFixture, LoopsRestartOrYoyoAndCompleteAfterTheLastLoop)
{
	// A yoyo runs its odd-numbered loops, counted from 0, backwards. At 21.25 the endless one is a
	// quarter into loop 21, so it has come down from 10 to 7.5. Two yoyo loops therefore end at 0
	// and three at 10.
	const std::vector<LoopCase> cases = {
		{"once", 1, LoopType::Restart, {{0.5F, 5.0F}, {1.0F, 10.0F}}, 1.0F},
		{"restart x3", 3, LoopType::Restart, {{0.5F, 5.0F}, {1.5F, 5.0F}, {2.25F, 2.5F}, {3.0F, 10.0F}}, 3.0F},
		{"yoyo x2", 2, LoopType::Yoyo, {{0.5F, 5.0F}, {1.0F, 10.0F}, {1.75F, 2.5F}, {2.0F, 0.0F}}, 2.0F},
		{"yoyo x3", 3, LoopType::Yoyo, {{1.25F, 7.5F}, {2.25F, 2.5F}, {3.0F, 10.0F}}, 3.0F},
		{"yoyo endless", -1, LoopType::Yoyo, {{0.25F, 2.5F}, {1.25F, 7.5F}, {20.25F, 2.5F}, {21.25F, 7.5F}}, -1.0F},
		{"restart endless", -1, LoopType::Restart, {{1.25F, 2.5F}, {7.75F, 7.5F}}, -1.0F},
	};
	for (const LoopCase& c : cases) {
		SCOPED_TRACE(c.name);
		value = 0.0F;
		float clock = 0.0F;
		float completedAt = -1.0F;
		int completions = 0;
		TweenHandle handle = Linear(10.0F, 1.0F).SetLoops(c.loops, c.type).OnComplete([&] {
			completedAt = clock;
			++completions;
		});
		for (const auto& [time, expected] : c.timeAndValue) {
			while (clock < time - 1e-6F) {
				// Moved before the update so that a completion records the end of its step.
				clock += 0.125F;
				tweens().Update(0.125F);
			}
			EXPECT_NEAR(expected, value, 1e-4F) << "at " << time;
		}
		// Plays on past the listed times to show that a finished tween does not complete again and
		// an endless one stays active.
		Advance(2.0F);
		EXPECT_FLOAT_EQ(c.completesAt, completedAt);
		EXPECT_EQ(c.completesAt < 0.0F ? 0 : 1, completions);
		EXPECT_EQ(c.completesAt < 0.0F, handle.IsActive());
		// Endless tweens would otherwise keep writing the shared value in the next case, and their
		// callbacks refer to locals of this iteration.
		tweens().KillAll();
	}
}

TEST_F(TweenFixture, KillStopsWhereItIsOrCompletesFirst)
{
	TweenHandle stopped = Linear(10.0F, 1.0F);
	stopped.OnComplete([&] { calls.push_back("stopped complete"); }).OnKill([&] { calls.push_back("stopped kill"); });
	Advance(0.5F);
	stopped.Kill();
	Advance(1.0F);
	EXPECT_FLOAT_EQ(5.0F, value);

	// Starts from the 5 left by the stopped tween. Completing two yoyo loops ends back at the
	// start, which is why the log shows 5 and not 20.
	TweenHandle completed = Linear(20.0F, 1.0F).SetLoops(2, LoopType::Yoyo);
	completed.OnComplete([&] { calls.push_back("completed complete " + std::to_string(value)); })
		.OnKill([&] { calls.push_back("completed kill"); });
	Advance(0.25F);
	completed.Kill(true);
	EXPECT_FALSE(completed.IsActive());
	EXPECT_EQ((std::vector<std::string>{"stopped kill", "completed complete 5.000000", "completed kill"}), calls);
}

TEST_F(TweenFixture, AKillFromInsideItsOwnCallbackWaitsForTheUpdateToFinish)
{
	int updates = 0;
	int kills = 0;
	// Declared on its own because the callback captures the handle by reference and kills through
	// it.
	TweenHandle handle;
	handle = Linear(10.0F, 1.0F);
	handle.OnUpdate([&] {
		++updates;
		if (value >= 5.0F)
			handle.Kill(true);
	}).OnKill([&] { ++kills; });
	Advance(1.0F);
	EXPECT_FLOAT_EQ(10.0F, value);
	EXPECT_EQ(1, kills);
	EXPECT_EQ(5, updates); // three updates below half, the one at half, then the completing jump
	EXPECT_FALSE(handle.IsActive());
}

TEST_F(TweenFixture, KillByTargetEndsOnlyThatTargetsTopLevelTweens)
{
	engine::GameObject& a = runtime.CreateGameObject("A");
	engine::GameObject& b = runtime.CreateGameObject("B");
	TweenHandle moveA = tweens().Move(a.transform(), {1, 0, 0}, 1.0F);
	TweenHandle scaleA = tweens().Scale(a.transform(), 2.0F, 1.0F);
	TweenHandle moveB = tweens().Move(b.transform(), {1, 0, 0}, 1.0F);
	// The game object and its transform count as different targets. Killing by transform ends the
	// move and the scale but leaves this one, which the later kill by object completes, setting
	// the value to 1.
	TweenHandle floatOwnedByA = Linear(1.0F, 1.0F).SetTarget(a);
	EXPECT_TRUE(tweens().IsTweening(a.transform()));

	EXPECT_EQ(2, tweens().Kill(a.transform()));
	EXPECT_FALSE(moveA.IsActive());
	EXPECT_FALSE(scaleA.IsActive());
	EXPECT_TRUE(floatOwnedByA.IsActive());
	EXPECT_EQ(1, tweens().Kill(a, true));
	EXPECT_FLOAT_EQ(1.0F, value);
	EXPECT_TRUE(moveB.IsActive());
	EXPECT_FALSE(tweens().IsTweening(a));
	EXPECT_TRUE(tweens().IsTweening(b.transform()));
}

TEST_F(TweenFixture, ATweenOfADestroyedObjectDiesWithoutRunningCallbacks)
{
	engine::GameObject& doomed = runtime.CreateGameObject("Doomed");
	int callbacks = 0;
	TweenHandle move = tweens().Move(doomed.transform(), {5, 0, 0}, 1.0F);
	move.OnUpdate([&] { ++callbacks; });
	TweenHandle owned = Linear(1.0F, 1.0F).SetTarget(doomed);
	owned.OnComplete([&] { ++callbacks; }).OnKill([&] { ++callbacks; });
	Advance(0.5F);
	// The move's OnUpdate has already been counting, so the final check is against this number and
	// not zero.
	const int before = callbacks;
	runtime.Destroy(doomed);
	runtime.FlushDestroys();
	EXPECT_FALSE(move.IsActive());
	Advance(1.0F);
	move.Kill(true);
	owned.Kill(true);
	EXPECT_EQ(before, callbacks);
	EXPECT_EQ(0, tweens().ActiveCount());
}

TEST_F(TweenFixture, TransformTweensTurnTheShortWayAndMoveSingleAxesTogether)
{
	engine::GameObject& node = runtime.CreateGameObject("Node");
	node.transform().SetEulerAngles({0, 350, 0});
	// From 350 to 10 degrees the short way is 20 degrees through 0, so half way is the identity.
	// The long way would pass 180.
	tweens().Rotate(node.transform(), {0, 10, 0}, 1.0F).SetEase(Ease::Linear);
	node.transform().SetPosition({1, 2, 3});
	tweens().MoveX(node.transform(), 5.0F, 1.0F).SetEase(Ease::Linear);
	// X goes from 1 to 5 and is half done at 0.5, while y goes from 2 to 6 over two seconds and is
	// a quarter done, so both read 3. Neither tween may overwrite the other's axis, and z keeps
	// its 3.
	tweens().MoveY(node.transform(), 6.0F, 2.0F).SetEase(Ease::Linear);
	Advance(0.5F);
	EXPECT_NEAR(0.0F, engine::math::Angle(node.transform().rotation(), engine::math::Identity), 0.01F);
	EXPECT_NEAR(3.0F, node.transform().position().x, 1e-4F);
	EXPECT_NEAR(3.0F, node.transform().position().y, 1e-4F);
	EXPECT_NEAR(3.0F, node.transform().position().z, 1e-4F);
	Advance(0.5F);
	EXPECT_NEAR(0.0F, engine::math::Angle(node.transform().rotation(), engine::math::Euler(0, 10, 0)), 0.01F);
}

TEST_F(TweenFixture, NewTweensUseTheDefaultEase)
{
	engine::GameObject& node = runtime.CreateGameObject("Node");
	tweens().MoveLocal(node.transform(), {4, 0, 0}, 1.0F);
	Advance(0.5F);
	EXPECT_NEAR(4.0F * 0.75F, node.transform().localPosition().x, 1e-4F); // OutQuad at half way
}

TEST_F(TweenFixture, PausedTweensHoldAndTweensMadeInCallbacksStartNextUpdate)
{
	TweenHandle first = Linear(10.0F, 1.0F);
	float second = 0.0F;
	first.OnComplete([&] {
		tweens().Float([&] { return second; }, [&](float v) { second = v; }, 1.0F, 1.0F).SetEase(Ease::Linear);
	});
	Advance(0.5F);
	first.Pause();
	Advance(0.5F);
	EXPECT_FLOAT_EQ(5.0F, value);
	first.Play();
	Advance(0.5F);
	// The second tween was made during the update that completed the first, and must not have
	// moved in that same update.
	EXPECT_FLOAT_EQ(0.0F, second);
	Advance(0.25F);
	EXPECT_FLOAT_EQ(0.25F, second);
}

TEST_F(TweenFixture, InterfaceTweensDriveTheirElementAndDieWithIt)
{
	engine::GameObject& panel = runtime.CreateGameObject("Panel");
	auto& group = panel.AddComponent<engine::CanvasGroup>();
	auto& image = panel.AddComponent<engine::Image>();
	auto& slider = panel.AddComponent<engine::Slider>();
	group.SetAlpha(0.0F);
	image.SetFillAmount(0.0F);
	tweens().Fade(group, 1.0F, 1.0F).SetEase(Ease::Linear);
	tweens().Fill(image, 1.0F, 1.0F).SetEase(Ease::Linear);
	tweens().Tint(image, engine::Color::Black(), 1.0F).SetEase(Ease::Linear);
	tweens().Value(slider, 1.0F, 1.0F).SetEase(Ease::Linear);
	Advance(0.5F);
	EXPECT_FLOAT_EQ(0.5F, group.alpha());
	EXPECT_FLOAT_EQ(0.5F, image.fillAmount());
	EXPECT_FLOAT_EQ(0.5F, image.color().r);
	EXPECT_FLOAT_EQ(0.5F, slider.value());
	// Counts one because only the fade targets the group; the fill, tint and value tweens carry
	// on.
	EXPECT_EQ(1, tweens().Kill(group));
	Advance(0.25F);
	EXPECT_FLOAT_EQ(0.5F, group.alpha());
	// Destroying only the image component ends both of its tweens, while the slider on the same
	// panel keeps running to 0.5 + 0.25 + 0.125.
	runtime.Destroy(image);
	runtime.FlushDestroys();
	Advance(0.125F);
	EXPECT_EQ(1, tweens().ActiveCount()); // only the slider's is left
	EXPECT_FLOAT_EQ(0.875F, slider.value());
}

TEST_F(TweenFixture, TweensAdvanceWithTheFrameAfterRoutines)
{
	engine::GameObject& node = runtime.CreateGameObject("Node");
	tweens().MoveLocal(node.transform(), {1, 0, 0}, 1.0F).SetEase(Ease::Linear);
	runtime.RunFrames(30, 1.0F / 60.0F);
	EXPECT_NEAR(0.5F, node.transform().localPosition().x, 1e-4F);
	bool called = false;
	tweens().DelayedCall(0.25F, [&] { called = true; });
	// The delay equals 15 frames. Checking after 14 and after 16 avoids the frame where rounding
	// of 1/60 could fall either way.
	runtime.RunFrames(14, 1.0F / 60.0F);
	EXPECT_FALSE(called);
	runtime.RunFrames(2, 1.0F / 60.0F);
	EXPECT_TRUE(called);
}

}
