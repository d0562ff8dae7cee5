/*
 * Steps a countdown timer frame by frame and checks its value and the order of its events. A
 * recorder appends one letter for each event, U for Updated, C for Completed and P for Playing, so
 * a whole sequence compares as one string. The timer reads the frame time from the runtime, which
 * is why a frame has to run before the timer is ticked.
 */
#include "framework/Infrastracture/BetterTimer.h"

#include "engine/Runtime.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Kestrane::Infastructure::BetterTimer;

struct Recorder {
	std::string events;
	void Watch(BetterTimer& timer)
	{
		// The handlers capture this, so the recorder must stay at its address for as long as the
		// timer can raise events.
		timer.Updated.Add([this] { events += "U"; });
		timer.Completed.Add([this] { events += "C"; });
		timer.Playing.Add([this] { events += "P"; });
	}
};

class BetterTimerTest : public ::testing::Test {
protected:
	// One frame of `dt` so that the timer reads that frame time, then its owner ticks it.
	void Frame(BetterTimer& timer, float dt = 1.0F / 60.0F)
	{
		runtime.Frame(dt);
		timer.Tick();
	}
	engine::Runtime runtime;
};

TEST_F(BetterTimerTest, IdleUntilResetThenCountsDownToCompletion)
{
	// The last argument decides whether the timer starts at construction. With false it counts as
	// completed at 0, and ticks raise nothing until Reset.
	BetterTimer timer(runtime, 1.0F, 0.0F, false, false);
	Recorder recorder;
	recorder.Watch(timer);
	Frame(timer);
	EXPECT_TRUE(timer.IsCompleted());
	EXPECT_EQ(timer.CurrentValue(), 0.0F);
	EXPECT_EQ(recorder.events, "");

	timer.Reset();
	EXPECT_EQ(recorder.events, "P");
	int ticks = 0;
	while (!timer.IsCompleted() && ticks < 100) {
		Frame(timer);
		++ticks;
	}
	// Sixty float steps of 1/60 may leave a tiny remainder above 0, which takes one more tick.
	EXPECT_TRUE(ticks == 60 || ticks == 61) << ticks;
	EXPECT_EQ(timer.CurrentValue(), 0.0F);
	EXPECT_EQ(recorder.events.back(), 'C');
}

TEST_F(BetterTimerTest, CompletionCases)
{
	struct Case {
		const char* name;
		bool loop;
		float add;
		std::string events;
		bool completed;
		float left;
	};
	const Case cases[] = {
		{"one-shot completes and stays idle", false, -5.0F, "PUC", true, 0.0F},
		{"loop restarts in the same tick", true, -5.0F, "PUCP", false, 3.0F},
		{"a positive addition just counts", false, 1.0F, "PU", false, 3.5F},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.name);
		BetterTimer timer(runtime, 3.0F, 0.0F, c.loop, false);
		Recorder recorder;
		recorder.Watch(timer);
		timer.Reset();
		runtime.Frame(0.5F);
		// The call also takes off the frame time, like a tick: 3.0 + 1.0 - 0.5 = 3.5. With -5 the
		// value falls below 0 and is clamped, then completion follows; a looping timer starts
		// again at 3.0 within the same call.
		timer.AddToCurrentTime(c.add);
		EXPECT_EQ(recorder.events, c.events);
		EXPECT_EQ(timer.IsCompleted(), c.completed);
		EXPECT_FLOAT_EQ(timer.CurrentValue(), c.left);
	}
}

TEST_F(BetterTimerTest, PauseFreezesAndResetLiftsIt)
{
	BetterTimer timer(runtime, 2.0F, 0.0F, false, true);
	EXPECT_FALSE(timer.IsCompleted());
	Frame(timer, 0.5F);
	timer.Pause();
	Frame(timer, 0.5F);
	EXPECT_FLOAT_EQ(timer.CurrentValue(), 1.5F);
	// The paused tick leaves the previous value alone too, so it is still the 2.0 from before the
	// one counted tick.
	EXPECT_FLOAT_EQ(timer.PreviousTime(), 2.0F);
	// A new length waits for the next Reset; the running value of 1.5 is kept.
	timer.SetTime(10.0F);
	EXPECT_FLOAT_EQ(timer.CurrentValue(), 1.5F);
	timer.Reset();
	EXPECT_FALSE(timer.IsPaused());
	EXPECT_FLOAT_EQ(timer.CurrentValue(), 10.0F);
}

TEST_F(BetterTimerTest, UpdatedSubscriberCanPostponeCompletion)
{
	BetterTimer timer(runtime, 0.1F, 0.0F, false, true);
	// Updated is raised before the timer decides on completion, so a handler that lifts the value
	// above 0 keeps it running.
	timer.Updated.Add([&timer] {
		if (timer.CurrentValue() <= 0.0F)
			timer.SetCurrentValue(1.0F);
	});
	Frame(timer, 0.5F);
	EXPECT_FALSE(timer.IsCompleted());
	EXPECT_FLOAT_EQ(timer.CurrentValue(), 1.0F);
}

TEST_F(BetterTimerTest, SpreadStaysWithinOffset)
{
	BetterTimer timer(runtime, 5.0F, 1.0F, false, false);
	// The start value varies within 5 - 1 and 5 + 1, so one Reset would prove little.
	for (int i = 0; i < 50; ++i) {
		timer.Reset();
		EXPECT_GE(timer.CurrentValue(), 4.0F);
		EXPECT_LE(timer.CurrentValue(), 6.0F);
	}
}

}
