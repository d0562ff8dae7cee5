/*
 * Checks how tasks start, resume, pass on results or exceptions, and free their coroutine frames.
 * A task runs as soon as it is called, up to its first unfinished wait. Completing a source then
 * resumes the waiting tasks inside that very call, unlike routines, which wait for the scheduler's
 * pass. Most tests suspend a task on a source, drop, forget or keep its handle, complete or
 * abandon the source, and look at logs and flags. The last two use the runtime's frame loop in
 * place of a source.
 */
#include "engine/Task.h"

#include "engine/Log.h"
#include "engine/Routine.h"
#include "engine/Runtime.h"
#include "engine/TaskCompletionSource.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using engine::Task;
using engine::TaskCompletionSource;
using Log = std::vector<std::string>;

// Marks when the coroutine frame that holds it is destroyed.
struct Sentinel {
	bool* destroyed;
	// Runs when the body ends or when a suspended frame is destroyed, so it shows that the frame
	// was released in either case.
	~Sentinel() { *destroyed = true; }
};

class TaskTest : public ::testing::Test {
protected:
	// The echo setting is global, so it is turned back on in the destructor.
	TaskTest() { engine::Log::SetEchoToStderr(false); }
	~TaskTest() override { engine::Log::SetEchoToStderr(true); }
};

// Never suspends, so its task is already finished when the caller receives it.
Task<int> Immediate(int value) { co_return value; }

Task<int> Leaf(TaskCompletionSource<int> source, Log& log)
{
	log.push_back("leaf waits");
	// The source was passed by value, yet completing the caller's source resumes this wait, since
	// copies share one state.
	const int value = co_await source.task();
	log.push_back("leaf got " + std::to_string(value));
	co_return value * 2;
}

Task<std::string> Chain(TaskCompletionSource<int> source, Log& log)
{
	const int ready = co_await Immediate(1);
	log.push_back("ready " + std::to_string(ready));
	const int doubled = co_await Leaf(source, log);
	log.push_back("chain got " + std::to_string(doubled));
	co_return "total " + std::to_string(ready + doubled);
}

TEST_F(TaskTest, ChainStartsEagerlyAndResumesInsideTheCompletion)
{
	TaskCompletionSource<int> source;
	Log log;
	Task<std::string> chain = Chain(source, log);
	EXPECT_EQ((Log{"ready 1", "leaf waits"}), log) << "tasks run at once up to their first real wait";
	EXPECT_FALSE(chain.IsDone());

	// Leaf and chain both run to their ends before this call returns: 20 is doubled to 40, and the
	// ready value 1 makes the total 41.
	EXPECT_TRUE(source.TrySetResult(20));
	EXPECT_EQ((Log{"ready 1", "leaf waits", "leaf got 20", "chain got 40"}), log);
	ASSERT_TRUE(chain.IsDone());
	EXPECT_EQ("total 41", chain.Result());
	EXPECT_FALSE(source.TrySetResult(3)) << "a source completes once";
}

TEST_F(TaskTest, AwaitingAFinishedTaskContinuesAtOnce)
{
	TaskCompletionSource<int> source;
	source.TrySetResult(5);
	Task<int> finished = source.task();
	ASSERT_TRUE(finished.IsDone());
	Log log;
	auto awaiting = [](Task<int>& task, Log& out) -> Task<void> {
		// Awaiting through a reference does not use up the result, so the next line can read 5
		// again.
		out.push_back("got " + std::to_string(co_await task));
		out.push_back("again " + std::to_string(co_await task));
	};
	Task<void> waiter = awaiting(finished, log);
	EXPECT_TRUE(waiter.IsDone());
	EXPECT_EQ((Log{"got 5", "again 5"}), log);
}

TEST_F(TaskTest, EveryTaskOfASourceResumesInTheOrderItWaited)
{
	TaskCompletionSource<void> source;
	Log log;
	auto waiter = [](Task<void> task, Log& out, std::string name) -> Task<void> {
		co_await task;
		out.push_back(name);
	};
	Task<void> first = waiter(source.task(), log, "first");
	Task<void> second = waiter(source.task(), log, "second");
	source.TrySetResult();
	EXPECT_EQ((Log{"first", "second"}), log);
	EXPECT_TRUE(first.IsDone() && second.IsDone());
}

Task<int> Failing(TaskCompletionSource<void> source)
{
	// Suspends first, so that the exception is thrown during the completion, after the caller has
	// already dealt with the handle.
	co_await source.task();
	throw std::runtime_error("the tractor broke");
}

TEST_F(TaskTest, ExceptionsReachTheAwaiterOrAreLoggedWhenNobodyLooks)
{
	struct Case {
		const char* name;
		bool awaited;
		bool forget;
		bool expectLogged;
	};
	const std::vector<Case> cases = {
		{"awaited by another task", true, false, false},
		{"forgotten while running", false, true, true},
		{"dropped while running", false, false, true},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.name);
		engine::LogCapture log;
		TaskCompletionSource<void> source;
		std::string caught;
		// Lives outside the block below, so the awaiting task still has its handle when the source
		// completes.
		Task<void> outer;
		{
			Task<int> failing = Failing(source);
			if (c.awaited) {
				// The closure is a temporary that is gone once this statement ends, while the
				// coroutine is still suspended. Everything it needs is therefore passed as
				// parameters, not captured.
				outer = [](Task<int> inner, std::string& out) -> Task<void> {
					try {
						co_await inner;
					} catch (const std::runtime_error& error) {
						out = error.what();
					}
				}(std::move(failing), caught);
			} else if (c.forget) {
				failing.Forget();
			}
		}
		// By now the failing task's own handle is gone in each case; only an awaiting task can
		// still receive the exception, and without one it is logged.
		source.TrySetResult();
		EXPECT_EQ(c.awaited ? "the tractor broke" : "", caught);
		EXPECT_EQ(c.expectLogged, log.Contains(engine::LogLevel::Error, "Unhandled exception in task: the tractor broke"));
	}
}

TEST_F(TaskTest, AFinishedFailedTaskDroppedUnreadIsLogged)
{
	engine::LogCapture log;
	{
		Task<int> failed = []() -> Task<int> {
			throw std::logic_error("no hay");
			// Never reached, but the co_return makes this lambda a coroutine; without it the
			// exception would escape from the call instead of being stored in the task.
			co_return 0;
		}();
		// Asking whether the task failed does not count as handling the error, so it is still
		// logged when the task is dropped.
		EXPECT_TRUE(failed.IsFaulted());
	}
	EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Unhandled exception in task: no hay"));
}

TEST_F(TaskTest, MoveOnlyResultsPassThroughAnAwaitedRvalue)
{
	TaskCompletionSource<int> source;
	auto boxed = [](Task<int> value) -> Task<std::unique_ptr<int>> { co_return std::make_unique<int>(co_await std::move(value)); };
	auto unboxed = [](Task<std::unique_ptr<int>> box) -> Task<int> {
		// A unique_ptr cannot be copied, so the task is awaited as an rvalue and its result is
		// moved out.
		const std::unique_ptr<int> owned = co_await std::move(box);
		co_return *owned + 1;
	};
	Task<int> result = unboxed(boxed(source.task()));
	source.TrySetResult(41);
	ASSERT_TRUE(result.IsDone());
	EXPECT_EQ(42, result.Result());
}

// Takes the task, not the source: a frame holding a copy of its own source would keep the source alive.
Task<void> WaitOn(Task<int> task, bool* destroyed, bool* resumed)
{
	Sentinel sentinel{destroyed};
	(void)co_await std::move(task);
	*resumed = true;
}

TEST_F(TaskTest, DroppedOrForgottenTasksLiveUntilTheyFinish)
{
	for (const bool forget : {false, true}) {
		SCOPED_TRACE(forget ? "Forget()" : "dropped");
		TaskCompletionSource<int> source;
		bool destroyed = false;
		bool resumed = false;
		{
			// Runs at once up to the wait, so the frame is already suspended when the handle goes
			// away at the end of this block.
			Task<void> task = WaitOn(source.task(), &destroyed, &resumed);
			if (forget)
				task.Forget();
		}
		EXPECT_FALSE(destroyed) << "a running frame must not be destroyed early";
		source.TrySetResult(1);
		EXPECT_TRUE(resumed);
		EXPECT_TRUE(destroyed) << "the detached frame frees itself when it ends";
	}
}

TEST_F(TaskTest, ASourceDroppedWithoutAResultFreesTheFramesWaitingOnIt)
{
	struct Case {
		const char* name;
		bool holdTask;
		bool throughAnOuterTask;
	};
	for (const Case& c : {Case{"detached waiter", false, false}, Case{"held waiter", true, false},
			 Case{"detached chain", false, true}}) {
		SCOPED_TRACE(c.name);
		bool destroyed = false;
		bool resumed = false;
		// Declared before the source's block so that, in the held case, the task outlives the
		// source.
		Task<void> held;
		{
			TaskCompletionSource<int> source;
			Task<void> waiting = WaitOn(source.task(), &destroyed, &resumed);
			if (c.throughAnOuterTask) {
				// The outer frame owns the inner task and is itself detached, so losing the source
				// has to release both frames.
				[](Task<void> inner) -> Task<void> { co_await std::move(inner); }(std::move(waiting)).Forget();
			} else if (c.holdTask) {
				held = std::move(waiting);
			}
		}
		EXPECT_FALSE(resumed) << "an abandoned wait never resumes";
		EXPECT_EQ(!c.holdTask, destroyed);
		// Holds for two reasons: a held waiter never got its result, and in the other cases this
		// is an empty task, which does not count as done.
		EXPECT_FALSE(held.IsDone());
		// Giving up the last handle frees the held frame, which could no longer be resumed.
		held = {};
		EXPECT_TRUE(destroyed);
	}
}

TEST_F(TaskTest, DelayAndNextFrameFinishOnTheFrameLoop)
{
	engine::Runtime runtime;
	Log log;
	auto waits = [](engine::Runtime& rt, Log& out) -> Task<void> {
		co_await engine::NextFrame{rt};
		out.push_back("next frame " + std::to_string(rt.time().frameCount()));
		// Two frames of 0.25 s pass from frame 1, so this ends in frame 3; the zero delay below
		// still takes one frame and ends in frame 4.
		co_await engine::Delay(rt, 0.5);
		out.push_back("after 0.5 s " + std::to_string(rt.time().frameCount()));
		co_await engine::Delay(rt, 0.0);
		out.push_back("after 0 s " + std::to_string(rt.time().frameCount()));
	};
	Task<void> task = waits(runtime, log);
	runtime.RunFrames(5, 0.25F);
	EXPECT_EQ((Log{"next frame 1", "after 0.5 s 3", "after 0 s 4"}), log);
	EXPECT_TRUE(task.IsDone());
}

TEST_F(TaskTest, EndingTheRuntimeFreesTasksWaitingOnTheFrameLoop)
{
	// Both flags are declared outside the block, because the sentinel writes to its flag while the
	// runtime is being destroyed.
	bool destroyed = false;
	bool resumed = false;
	{
		engine::Runtime runtime;
		[](engine::Runtime& rt, bool* flag, bool* after) -> Task<void> {
			Sentinel sentinel{flag};
			co_await engine::Delay(rt, 60.0);
			*after = true;
		}(runtime, &destroyed, &resumed)
													.Forget();
		runtime.RunFrames(3);
		EXPECT_FALSE(destroyed);
	}
	EXPECT_TRUE(destroyed);
	EXPECT_FALSE(resumed);
}

}
