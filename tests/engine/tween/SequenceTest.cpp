/*
 * Builds sequences of tweens, intervals and callbacks and plays them by stepping the tween manager
 * by hand, without running frames. The tweens write into a map of named values and log their start
 * and completion with the fixture's clock, so a test can compare both the values and the order and
 * time of events. The cases cover placement on the timeline, delays, loops, nesting, killing, lost
 * targets and refused edits.
 */
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/TweenManager.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using engine::Ease;
using engine::LoopType;
using engine::SequenceHandle;
using engine::TweenHandle;

class SequenceFixture : public testing::Test {
protected:
	// An eighth of a second is exact in binary, so the clock gathers no rounding error and can be
	// compared as text.
	static constexpr float Step = 0.125F;

	void Advance(float seconds)
	{
		// Time is rounded up to whole steps: 0.3 would run three steps, 0.375 in all. The small
		// margin keeps a rounding error in the argument from adding one more.
		for (float done = 0.0F; done < seconds - 1e-6F; done += Step) {
			// The clock moves before the update, so callbacks log the time at the end of the step
			// they run in.
			clock += Step;
			tweens().Update(Step);
		}
	}
	engine::TweenManager& tweens() { return runtime.tweens(); }
	/// A linear tween of `values[name]` that logs when it starts and completes.
	TweenHandle Track(const std::string& name, float to, float seconds)
	{
		// The name is captured by value because the callbacks run long after the caller's string
		// is gone. A name not yet in the map reads as 0.
		return tweens()
			.Float([this, name] { return values[name]; }, [this, name](float v) { values[name] = v; }, to, seconds)
			.SetEase(Ease::Linear)
			.OnStart([this, name] { events.push_back(name + " start " + Time()); })
			.OnComplete([this, name] { events.push_back(name + " complete " + Time()); });
	}
	// Keeps five characters of the six-decimal text, which gives three decimals below ten seconds,
	// such as "0.125".
	std::string Time() const { return std::to_string(clock).substr(0, 5); }

	engine::Runtime runtime;
	float clock = 0.0F;
	std::map<std::string, float> values;
	std::vector<std::string> events;
};

TEST_F(SequenceFixture, AppendJoinInsertIntervalAndCallbackPlaceItemsOnOneTimeline)
{
	// A fills 0 to 1 and B joins it at 0. C follows from 1 to 2, D sits at 0.25 to 0.75 without
	// moving the end, and the interval pushes the callback to 2.5.
	SequenceHandle sequence = tweens().Sequence();
	sequence.Append(Track("A", 1.0F, 1.0F))
		.Join(Track("B", 1.0F, 0.5F))
		.Append(Track("C", 1.0F, 1.0F))
		.Insert(0.25F, Track("D", 1.0F, 0.5F))
		.AppendInterval(0.5F)
		.AppendCallback([this] { events.push_back("callback " + Time()); })
		.OnComplete([this] { events.push_back("sequence complete " + Time()); });
	Advance(4.0F);
	const std::vector<std::string> expected = {
		"A start 0.125", "B start 0.125", "D start 0.250", "B complete 0.500", "D complete 0.750",
		"A complete 1.000", "C start 1.000", "C complete 2.000", "callback 2.500", "sequence complete 2.500"};
	EXPECT_EQ(expected, events);
	EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceFixture, EachTweenReadsItsStartValueWhenItsTurnComes)
{
	engine::GameObject& node = runtime.CreateGameObject("Node");
	tweens().Sequence()
		.Append(tweens().Move(node.transform(), {1, 0, 0}, 1.0F).SetEase(Ease::Linear))
		.Append(tweens().Move(node.transform(), {1, 2, 0}, 1.0F).SetEase(Ease::Linear));
	// Half a second into the second move, x stays at 1 only if that move began from where the
	// first ended. A start value read while building would be the origin and give x = 0.5.
	Advance(1.5F);
	EXPECT_NEAR(1.0F, node.transform().position().x, 1e-4F);
	EXPECT_NEAR(1.0F, node.transform().position().y, 1e-4F);
}

TEST_F(SequenceFixture, ADelayInsideASequenceTakesTimeOnItsTimeline)
{
	// Fade in, hold, fade out: the popup's shape.
	SequenceHandle sequence = tweens().Sequence();
	// The fade in takes 0 to 0.5, the delay holds until 1.0 and the fade out ends at 1.5, so the
	// value at 1.25 is half.
	sequence.Append(Track("alpha", 1.0F, 0.5F)).Append(Track("alpha", 0.0F, 0.5F).SetDelay(0.5F));
	sequence.OnComplete([this] { events.push_back("done " + Time()); });
	Advance(0.75F);
	EXPECT_FLOAT_EQ(1.0F, values["alpha"]);
	Advance(0.5F);
	EXPECT_FLOAT_EQ(0.5F, values["alpha"]);
	Advance(1.0F);
	EXPECT_EQ("done 1.500", events.back());
}

struct SequenceLoopCase {
	const char* name;
	LoopType type;
	// Times are counted from the start of the sequence, in rising order.
	std::vector<std::pair<float, float>> timeAndValue;
	int callbacks;
};

TEST_F(SequenceFixture, SequenceLoopsReplayTheirTimeline)
{
	// Restart passes the callback at the end of both loops. Yoyo plays the second loop backwards,
	// 10 down to 0, and the callback is expected only once.
	const std::vector<SequenceLoopCase> cases = {
		{"restart", LoopType::Restart, {{0.5F, 5.0F}, {0.875F, 8.75F}, {1.25F, 2.5F}, {2.0F, 10.0F}}, 2},
		{"yoyo", LoopType::Yoyo, {{0.5F, 5.0F}, {1.0F, 10.0F}, {1.5F, 5.0F}, {2.0F, 0.0F}}, 1},
	};
	for (const SequenceLoopCase& c : cases) {
		SCOPED_TRACE(c.name);
		values.clear();
		clock = 0.0F;
		int callbacks = 0;
		SequenceHandle sequence = tweens().Sequence();
		sequence.Append(Track("v", 10.0F, 1.0F)).AppendCallback([&] { ++callbacks; }).SetLoops(2, c.type);
		float at = 0.0F;
		for (const auto& [time, expected] : c.timeAndValue) {
			// The listed times are absolute, so only the gap since the last check is played.
			Advance(time - at);
			at = time;
			EXPECT_NEAR(expected, values["v"], 1e-4F) << "at " << time;
		}
		EXPECT_EQ(c.callbacks, callbacks);
		EXPECT_FALSE(sequence.IsActive());
	}
}

TEST_F(SequenceFixture, NestedSequencesPlayAtTheirPlaceAndAnEndlessOneKeepsTheParentRunning)
{
	// The animal highlight: approach the largest scale, then pulse between the two scales for ever.
	SequenceHandle loop = tweens().Sequence();
	loop.Append(Track("scale", 0.9F, 1.0F)).Append(Track("scale", 1.0F, 1.0F)).SetLoops(-1, LoopType::Yoyo);
	// Set after the loop is built but before anything plays: the approach runs from 0.95 to 1.0,
	// and the loop then starts from 1.0. With the loop beginning at 0.5, its first low point falls
	// at 1.5 and its first return at 2.5.
	values["scale"] = 0.95F;
	SequenceHandle approach = tweens().Sequence();
	approach.Append(Track("scale", 1.0F, 0.5F)).Append(loop);
	const std::vector<std::pair<float, float>> expected = {
		{0.5F, 1.0F}, {1.0F, 0.95F}, {1.5F, 0.9F}, {2.5F, 1.0F}, {3.0F, 0.95F}, {3.5F, 0.9F}, {4.5F, 1.0F}, {5.0F, 0.95F}};
	float at = 0.0F;
	for (const auto& [time, scale] : expected) {
		Advance(time - at);
		at = time;
		EXPECT_NEAR(scale, values["scale"], 1e-4F) << "at " << time;
	}
	EXPECT_TRUE(approach.IsActive());
	loop.Kill();
	approach.Kill();
	EXPECT_FALSE(loop.IsActive());
	EXPECT_FALSE(approach.IsActive());
	Advance(1.0F);
	EXPECT_NEAR(0.95F, values["scale"], 1e-4F);
}

TEST_F(SequenceFixture, KillWithCompleteFinishesEverythingInside)
{
	int callbacks = 0;
	SequenceHandle sequence = tweens().Sequence();
	sequence.Append(Track("a", 1.0F, 1.0F)).Append(Track("b", 2.0F, 1.0F)).AppendCallback([&] { ++callbacks; });
	sequence.OnKill([&] { ++callbacks; });
	Advance(0.5F);
	// At 0.5 the first tween is half done and the second has not begun. Both must still reach
	// their end values, and the count of 2 is the appended callback plus OnKill.
	sequence.Kill(true);
	EXPECT_FLOAT_EQ(1.0F, values["a"]);
	EXPECT_FLOAT_EQ(2.0F, values["b"]);
	EXPECT_EQ(2, callbacks);
	EXPECT_EQ("b complete 0.500", events.back());
}

TEST_F(SequenceFixture, ASequenceDiesWhenEveryTargetInItIsGone)
{
	engine::GameObject& first = runtime.CreateGameObject("First");
	engine::GameObject& second = runtime.CreateGameObject("Second");
	int callbacks = 0;
	SequenceHandle sequence = tweens().Sequence();
	sequence.Append(tweens().Move(first.transform(), {1, 0, 0}, 1.0F))
		.Join(tweens().Move(second.transform(), {1, 0, 0}, 2.0F))
		.AppendCallback([&] { ++callbacks; });
	sequence.OnKill([&] { ++callbacks; });
	Advance(0.5F);
	runtime.Destroy(first);
	runtime.FlushDestroys();
	Advance(0.5F);
	// One remaining target is enough to keep the sequence alive. Once the second is gone too, it
	// ends without running its appended callback or OnKill, hence the count of 0.
	EXPECT_TRUE(sequence.IsActive());
	EXPECT_NEAR(0.75F, second.transform().position().x, 1e-4F); // half way with the default OutQuad
	runtime.Destroy(second);
	runtime.FlushDestroys();
	Advance(2.0F);
	EXPECT_FALSE(sequence.IsActive());
	EXPECT_EQ(0, callbacks);
}

TEST_F(SequenceFixture, BuildingAfterTheStartOrNestingTwiceIsRefused)
{
	engine::LogCapture log;
	TweenHandle inner = Track("x", 1.0F, 1.0F);
	SequenceHandle first = tweens().Sequence();
	first.Append(inner);
	SequenceHandle second = tweens().Sequence();
	// The first logged error: the tween already belongs to the first sequence, which goes on
	// playing it.
	second.Append(inner);
	Advance(0.25F);
	// The second error, as the sequence has started. The late tween is made at 0.25 and needs a
	// full second, so it ends exactly at 1.25.
	first.Append(Track("late", 1.0F, 1.0F));
	EXPECT_EQ(2, log.Count(engine::LogLevel::Error));
	Advance(1.0F);
	EXPECT_FLOAT_EQ(1.0F, values["x"]);
	EXPECT_FLOAT_EQ(1.0F, values["late"]); // refused by the sequence, it simply runs on its own
}

}
