/*
 * Runs routines on a real runtime, frame by frame, and checks in which frame each one resumes,
 * ends or is freed. Starting a routine runs its body at once up to the first wait that suspends;
 * after that the scheduler resumes it in its pass of a later frame. The tests record frame numbers
 * or log lines from inside the routines and compare them after a fixed number of frames. Further
 * tests cover nesting, stopping by handle or owner, escaping exceptions, awaited tasks and the
 * release of suspended routines when the runtime ends.
 */
#include "engine/Routine.h"

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/TaskCompletionSource.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using engine::NextFrame;
using engine::Routine;
using engine::WaitForSeconds;
using engine::WaitUntil;
using engine::WaitWhile;

// Marks when the routine frame that holds it is destroyed.
struct Sentinel {
	bool* destroyed;
	// As a local of the routine body, this runs both when the body ends and when the frame is
	// destroyed while suspended.
	~Sentinel() { *destroyed = true; }
};

class Host final : public engine::Component {};

class RoutineTest : public ::testing::Test {
protected:
	// The echo setting is shared by the whole process, so the destructor has to turn it back on
	// for tests outside this fixture.
	RoutineTest() { engine::Log::SetEchoToStderr(false); }
	~RoutineTest() override { engine::Log::SetEchoToStderr(true); }

	[[nodiscard]] std::int64_t frame() { return runtime.time().frameCount(); }
	// The default step of 0.25 is exact in binary, so four frames add up to exactly one second and
	// expected frames carry no rounding.
	void Run(int frames, float dt = 0.25F) { runtime.RunFrames(frames, dt); }
	engine::RoutineScheduler& routines() { return runtime.routines(); }

	engine::Runtime runtime;
};

// The routine writes the frame in which its wait ended through the reference, and that number is
// compared with expectedFrame.
struct WaitCase {
	const char* name;
	std::function<Routine(engine::Runtime&, std::int64_t&)> routine;
	float dt;
	std::int64_t expectedFrame;
};

Routine AfterSeconds(engine::Runtime& runtime, double seconds, std::int64_t& resumedAt)
{
	co_await WaitForSeconds(seconds);
	resumedAt = runtime.time().frameCount();
}

TEST_F(RoutineTest, WaitsResumeAtTheExpectedFrame)
{
	// A timed wait ends on the first frame whose elapsed time reaches the duration: 1 s at 0.25 s
	// per frame gives frame 4. Zero or negative durations still take one frame, whereas a
	// condition that already holds does not suspend at all and reports frame 0.
	const std::vector<WaitCase> cases = {
		{"next frame", [](engine::Runtime& rt, std::int64_t& at) -> Routine { co_await NextFrame{}; at = rt.time().frameCount(); }, 1.0F / 60.0F, 1},
		{"1 s at 0.25 s", [](engine::Runtime& rt, std::int64_t& at) { return AfterSeconds(rt, 1.0, at); }, 0.25F, 4},
		{"1 s at 0.1 s", [](engine::Runtime& rt, std::int64_t& at) { return AfterSeconds(rt, 1.0, at); }, 0.1F, 10},
		{"0.5 s at 60 fps", [](engine::Runtime& rt, std::int64_t& at) { return AfterSeconds(rt, 0.5, at); }, 1.0F / 60.0F, 30},
		// 0.7f is a little below 0.7: the wait must still end on the first frame.
		{"0.7 s at 0.7 s", [](engine::Runtime& rt, std::int64_t& at) { return AfterSeconds(rt, 0.7, at); }, 0.7F, 1},
		{"zero seconds", [](engine::Runtime& rt, std::int64_t& at) { return AfterSeconds(rt, 0.0, at); }, 0.25F, 1},
		{"negative seconds", [](engine::Runtime& rt, std::int64_t& at) { return AfterSeconds(rt, -3.0, at); }, 0.25F, 1},
		{"wait until", [](engine::Runtime& rt, std::int64_t& at) -> Routine {
			 // The routine lambda captures nothing and gets the runtime as a parameter, because
			 // captures live in the closure and not in the coroutine frame. The inner predicate
			 // may capture, as it is handed over to the wait.
			 co_await WaitUntil([&rt] { return rt.time().frameCount() >= 3; });
			 at = rt.time().frameCount();
		 }, 0.25F, 3},
		{"wait while", [](engine::Runtime& rt, std::int64_t& at) -> Routine {
			 co_await WaitWhile([&rt] { return rt.time().frameCount() < 5; });
			 at = rt.time().frameCount();
		 }, 0.25F, 5},
		{"wait until already true", [](engine::Runtime& rt, std::int64_t& at) -> Routine {
			 co_await WaitUntil([] { return true; });
			 at = rt.time().frameCount();
		 }, 0.25F, 0},
	};
	for (const WaitCase& c : cases) {
		SCOPED_TRACE(c.name);
		// A new runtime for each case starts the frame count at 0 again; it hides the fixture's
		// runtime.
		engine::Runtime runtime;
		// Frame 0 is a valid result, so -1 stands for not resumed yet.
		std::int64_t resumedAt = -1;
		runtime.routines().Start(nullptr, c.routine(runtime, resumedAt));
		// The limit lies above the largest expected frame, 30, so a wait that never ends fails the
		// comparison instead of hanging the test.
		for (int i = 0; i < 40 && resumedAt < 0; ++i)
			runtime.Frame(c.dt);
		EXPECT_EQ(c.expectedFrame, resumedAt);
		EXPECT_EQ(0, runtime.routines().runningCount());
	}
}

TEST_F(RoutineTest, ConsecutiveWaitsAddUpFromWhereEachStarted)
{
	std::vector<std::int64_t> marks;
	auto routine = [](engine::Runtime& rt, std::vector<std::int64_t>& out) -> Routine {
		// At 0.25 s per frame this ends in frame 2, the next wait in frame 3 and the last one in
		// frame 4, each counted from where the one before it ended.
		co_await WaitForSeconds(0.5);
		out.push_back(rt.time().frameCount());
		co_await NextFrame{};
		out.push_back(rt.time().frameCount());
		co_await WaitForSeconds(0.25);
		out.push_back(rt.time().frameCount());
	};
	routines().Start(nullptr, routine(runtime, marks));
	Run(6);
	EXPECT_EQ((std::vector<std::int64_t>{2, 3, 4}), marks);
}

TEST_F(RoutineTest, RoutineStartedDuringThePassRunsAtOnceAndResumesNextFrame)
{
	std::vector<std::string> log;
	auto inner = [](engine::Runtime& rt, std::vector<std::string>& out) -> Routine {
		out.push_back("inner starts in frame " + std::to_string(rt.time().frameCount()));
		// Even a zero wait gives up the current pass; otherwise the inner routine would resume in
		// frame 1, where it was started.
		co_await WaitForSeconds(0.0);
		out.push_back("inner resumes in frame " + std::to_string(rt.time().frameCount()));
	};
	// This closure captures inner by reference, so both lambdas must stay alive until the routine
	// has resumed; as locals of the test they do.
	auto outer = [&](engine::Runtime& rt, std::vector<std::string>& out) -> Routine {
		co_await NextFrame{};
		out.push_back("outer before start");
		rt.routines().Start(nullptr, inner(rt, out));
		out.push_back("outer after start");
	};
	routines().Start(nullptr, outer(runtime, log));
	Run(3);
	EXPECT_EQ((std::vector<std::string>{"outer before start", "inner starts in frame 1", "outer after start",
				  "inner resumes in frame 2"}),
		log);
}

// With a frame count of 0 the loop never suspends, and the child would end in the frame it started
// in.
Routine Child(engine::Runtime& rt, std::vector<std::string>& out, int frames, bool fail)
{
	out.push_back("child starts " + std::to_string(rt.time().frameCount()));
	for (int i = 0; i < frames; ++i)
		co_await NextFrame{};
	if (fail)
		throw std::runtime_error("child failed");
	out.push_back("child ends " + std::to_string(rt.time().frameCount()));
}

Routine Middle(engine::Runtime& rt, std::vector<std::string>& out)
{
	// The first child runs from frame 0 to 1 and the second from 1 to 3. No frame is lost between
	// them, because the parent goes on in the same pass in which a child ends.
	co_await Child(rt, out, 1, false);
	co_await Child(rt, out, 2, false);
	out.push_back("middle ends " + std::to_string(rt.time().frameCount()));
}

TEST_F(RoutineTest, NestedRoutinesRunInPlaceAndTheParentContinuesInTheFrameTheyEnd)
{
	std::vector<std::string> log;
	auto parent = [](engine::Runtime& rt, std::vector<std::string>& out) -> Routine {
		co_await Middle(rt, out);
		out.push_back("parent continues " + std::to_string(rt.time().frameCount()));
		try {
			// The child starts in frame 3 and throws in frame 4; the exception surfaces here, at
			// the await, and so is not treated as unhandled.
			co_await Child(rt, out, 1, true);
		} catch (const std::runtime_error& error) {
			out.push_back(std::string("parent caught: ") + error.what() + " " + std::to_string(rt.time().frameCount()));
		}
	};
	routines().Start(nullptr, parent(runtime, log));
	Run(6);
	EXPECT_EQ((std::vector<std::string>{"child starts 0", "child ends 1", "child starts 1", "child ends 3",
				  "middle ends 3", "parent continues 3", "child starts 3", "parent caught: child failed 4"}),
		log);
	EXPECT_EQ(0, routines().runningCount());
}

// Written by the ticking routine and read by the test, which also stores the handle here so that
// the routine can stop itself.
struct Ticking {
	int ticks = 0;
	bool frameDestroyed = false;
	int afterStop = 0;
	engine::RoutineHandle handle;
};

Routine Tick(Ticking& state, engine::RoutineScheduler& scheduler, int stopSelfAt)
{
	Sentinel sentinel{&state.frameDestroyed};
	for (;;) {
		++state.ticks;
		// The first tick runs inside the start call, before the handle has been stored, so a
		// self-stop needs a value of at least 2. Ticks start at 1, so 0 means never.
		if (state.ticks == stopSelfAt) {
			// Stopping the running routine does not cut it off here: the next line still executes,
			// and the routine ends at the wait below.
			scheduler.Stop(state.handle);
			++state.afterStop;
		}
		co_await NextFrame{};
	}
}

struct StopCase {
	const char* name;
	// Runs between frame 2 and frame 3.
	std::function<void(engine::Runtime&, engine::GameObject&, Host&, Ticking&)> stop;
	int stopSelfAt;
	// One tick happens at the start and one in each frame, so a routine stopped after frame 2 has
	// 3 ticks, and one that survives all five frames has 6.
	int expectedTicks;
	bool expectRunning;
	bool stopperRoutine = false;
};

TEST_F(RoutineTest, RoutinesEndWithTheirHandleOrOwner)
{
	// Takes a pointer to the handle because the victim is started later; the handle is read only
	// when the wait ends in frame 3.
	auto stopper = [](engine::Runtime& rt, engine::RoutineHandle* victim) -> Routine {
		co_await WaitUntil([&rt] { return rt.time().frameCount() >= 3; });
		rt.routines().Stop(*victim);
	};
	const std::vector<StopCase> cases = {
		{"stop by handle", [](auto& rt, auto&, auto&, Ticking& t) { rt.routines().Stop(t.handle); }, 0, 3, false},
		{"stop all routines of the owner", [](auto&, auto&, Host& host, Ticking&) { host.StopAllRoutines(); }, 0, 3, false},
		{"owner component destroyed", [](auto& rt, auto&, Host& host, Ticking&) {
			 rt.Destroy(host);
			 rt.FlushDestroys();
		 }, 0, 3, false},
		{"owner object destroyed", [](auto& rt, engine::GameObject& go, auto&, Ticking&) {
			 rt.Destroy(go);
			 rt.FlushDestroys();
		 }, 0, 3, false},
		{"owner object deactivated", [](auto&, engine::GameObject& go, auto&, Ticking&) { go.SetActive(false); }, 0, 3, false},
		{"deactivated and activated again", [](auto&, engine::GameObject& go, auto&, Ticking&) {
			 go.SetActive(false);
			 go.SetActive(true);
		 }, 0, 3, false},
		// Disabling a component leaves its routines running, as deactivating its object does not.
		{"owner component disabled", [](auto&, auto&, Host& host, Ticking&) { host.SetEnabled(false); }, 0, 6, true},
		{"stops itself in frame 2", [](auto&, auto&, auto&, Ticking&) {}, 3, 3, false},
		// The stopper was started first, so the victim is not resumed in the pass that stops it.
		{"stopped by a routine earlier in the pass", [](auto&, auto&, auto&, Ticking&) {}, 0, 3, false, true},
	};
	for (const StopCase& c : cases) {
		SCOPED_TRACE(c.name);
		engine::Runtime rt;
		engine::GameObject& go = rt.CreateGameObject("Host");
		Host& host = go.AddComponent<Host>();
		Ticking state;
		// Must come before the victim's start, as the case relies on the stopper being resumed
		// first in the pass.
		if (c.stopperRoutine)
			rt.routines().Start(nullptr, stopper(rt, &state.handle));
		state.handle = host.StartRoutine(Tick(state, rt.routines(), c.stopSelfAt));
		rt.RunFrames(2, 0.25F);
		c.stop(rt, go, host, state);
		// Three more frames give a routine that was wrongly kept alive the chance to show extra
		// ticks.
		rt.RunFrames(3, 0.25F);
		EXPECT_EQ(c.expectedTicks, state.ticks);
		EXPECT_EQ(c.expectRunning, rt.routines().IsRunning(state.handle));
		// A stopped routine must also have its frame destroyed, not merely be skipped by the
		// scheduler.
		EXPECT_EQ(!c.expectRunning, state.frameDestroyed);
		EXPECT_EQ(c.stopSelfAt > 0 ? 1 : 0, state.afterStop) << "code after a self-stop runs up to the next wait";
	}
}

TEST_F(RoutineTest, NullOwnerRoutineRunsUntilItEnds)
{
	bool destroyed = false;
	auto routine = [](bool* flag) -> Routine {
		Sentinel sentinel{flag};
		co_await WaitForSeconds(1.0);
	};
	const engine::RoutineHandle handle = routines().Start(nullptr, routine(&destroyed));
	EXPECT_TRUE(handle.IsValid());
	// The wait lasts 1 s, so the routine is still suspended after three frames of 0.25 s and ends
	// in the fourth.
	Run(3);
	EXPECT_TRUE(routines().IsRunning(handle));
	EXPECT_FALSE(destroyed);
	Run(1);
	EXPECT_FALSE(routines().IsRunning(handle));
	EXPECT_TRUE(destroyed);
	// Stopping a routine that has already ended must be harmless.
	routines().Stop(handle);
}

TEST_F(RoutineTest, StartOnAnInactiveObjectIsAnErrorAndRunsNothing)
{
	engine::GameObject& go = runtime.CreateGameObject("Sleeper");
	Host& host = go.AddComponent<Host>();
	go.SetActive(false);
	bool ran = false;
	engine::LogCapture log;
	auto routine = [](bool* flag) -> Routine {
		*flag = true;
		co_return;
	};
	// Calling the lambda only creates the routine; its body waits for the scheduler to start it. A
	// refused start therefore leaves the flag untouched and returns an invalid handle.
	EXPECT_FALSE(host.StartRoutine(routine(&ran)).IsValid());
	EXPECT_FALSE(ran);
	EXPECT_EQ(1, log.Count(engine::LogLevel::Error));
}

TEST_F(RoutineTest, ExceptionsEscapingARoutineAreLoggedAndOthersKeepRunning)
{
	int ticks = 0;
	auto ticking = [](int* count) -> Routine {
		for (;;) {
			++*count;
			co_await NextFrame{};
		}
	};
	auto failing = []() -> Routine {
		co_await NextFrame{};
		throw std::runtime_error("the barn is on fire");
	};
	auto failingCondition = []() -> Routine {
		// The first check happens at the wait itself; the one that throws comes in a later pass.
		co_await WaitUntil([calls = 0]() mutable -> bool {
			// The counter lives in the predicate itself: call 1 returns false during the start,
			// and call 2 throws in the next pass.
			if (++calls > 1)
				throw std::logic_error("no condition");
			return false;
		});
	};
	engine::LogCapture log;
	routines().Start(nullptr, failing());
	routines().Start(nullptr, ticking(&ticks));
	routines().Start(nullptr, failingCondition());
	Run(3);
	EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Unhandled exception in routine: the barn is on fire"));
	EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Unhandled exception in routine: no condition"));
	// One tick at the start plus one in each of three frames, although the routines started before
	// and after this one both failed.
	EXPECT_EQ(4, ticks);
	EXPECT_EQ(1, routines().runningCount());
}

TEST_F(RoutineTest, AwaitingATaskResumesInThePassAfterItFinishes)
{
	engine::TaskCompletionSource<int> source;
	std::vector<std::string> log;
	auto routine = [](engine::Runtime& rt, engine::Task<int> task, std::vector<std::string>& out) -> Routine {
		// Awaiting the named task leaves its result in place, so the second await can read 7
		// again.
		const int first = co_await task;
		out.push_back("got " + std::to_string(first) + " in frame " + std::to_string(rt.time().frameCount()));
		// A finished task continues at once, without waiting for a frame.
		const int again = co_await task;
		out.push_back("again " + std::to_string(again) + " in frame " + std::to_string(rt.time().frameCount()));
	};
	routines().Start(nullptr, routine(runtime, source.task(), log));
	Run(2);
	EXPECT_TRUE(log.empty());
	// This happens between frames 2 and 3, so the result is picked up in the pass of frame 3.
	source.TrySetResult(7);
	EXPECT_TRUE(log.empty()) << "a routine resumes in its scheduler's pass, not inside the completion";
	Run(1);
	EXPECT_EQ((std::vector<std::string>{"got 7 in frame 3", "again 7 in frame 3"}), log);
}

TEST_F(RoutineTest, EndingTheRuntimeFreesSuspendedRoutines)
{
	// Declared outside the block so that it still exists when the runtime's destruction frees the
	// routine and the sentinel writes to it.
	bool destroyed = false;
	{
		engine::Runtime rt;
		auto routine = [](bool* flag) -> Routine {
			Sentinel sentinel{flag};
			co_await WaitUntil([] { return false; });
		};
		rt.routines().Start(nullptr, routine(&destroyed));
		rt.RunFrames(2);
		EXPECT_FALSE(destroyed);
	}
	EXPECT_TRUE(destroyed);
}

}
