/*
 * Connects co_await to the scheduler. A wait inside a routine fills in a WaitCondition and hands
 * it to RoutinePromise::Suspend, which stores it in the routine's entry for ResumeAll to test. A
 * task has no such entry, so NextFrame asks the scheduler to make one through WaitTask.
 */
#include "engine/RoutineWaits.h"

#include "engine/Log.h"
#include "engine/Routine.h"
#include "engine/Runtime.h"

#include <cassert>

namespace engine {

namespace detail {

Routine RoutinePromise::get_return_object() noexcept
{
	return Routine(std::coroutine_handle<RoutinePromise>::from_promise(*this));
}

void RoutinePromise::unhandled_exception() noexcept
{
	// A routine awaited by another keeps the exception in its promise; the outermost one has no
	// parent to hand it to, so it is logged.
	if (parent) {
		exception = std::current_exception();
		return;
	}
	Log::Error("Unhandled exception in routine: " + DescribeException(std::current_exception()));
}

void RoutinePromise::Suspend(std::coroutine_handle<> self, WaitCondition condition) const
{
	assert(frame != nullptr && "a routine waited before it was started; start it with RoutineScheduler::Start");
	// The leaf is the innermost waiting coroutine. Step resumes it directly, while root stays the
	// outer one that is checked for completion and destroyed.
	frame->leaf = self;
	frame->wait = std::move(condition);
}

void RoutinePromise::PollUntil(std::coroutine_handle<> self, std::function<bool()> condition) const
{
	WaitCondition wait;
	wait.kind = WaitCondition::Kind::Until;
	wait.predicate = std::move(condition);
	Suspend(self, std::move(wait));
}

}

void WaitForSeconds::await_suspend(std::coroutine_handle<detail::RoutinePromise> routine) const
{
	detail::RoutinePromise& promise = routine.promise();
	detail::WaitCondition wait;
	wait.kind = detail::WaitCondition::Kind::Seconds;
	// The deadline is fixed on suspension: waiting 0.5 seconds at time 3.0 is due at 3.5, however
	// long the frames between are.
	wait.until = promise.frame->scheduler->Now() + _seconds;
	promise.Suspend(routine, std::move(wait));
}

NextFrame::NextFrame(Runtime& runtime) : _scheduler(&runtime.routines()) {}

void NextFrame::await_suspend(std::coroutine_handle<detail::RoutinePromise> routine) const
{
	detail::RoutinePromise& promise = routine.promise();
	detail::WaitCondition wait;
	wait.kind = detail::WaitCondition::Kind::NextFrame;
	wait.frame = promise.frame->scheduler->FrameCount();
	promise.Suspend(routine, std::move(wait));
}

void NextFrame::SuspendTask(std::coroutine_handle<> task, detail::TaskPromiseBase* promise) const
{
	assert(_scheduler != nullptr && "a task awaits NextFrame{runtime}: it has no routine to take the frame from");
	detail::WaitCondition wait;
	wait.kind = detail::WaitCondition::Kind::NextFrame;
	wait.frame = _scheduler->FrameCount();
	_scheduler->WaitTask(task, promise, std::move(wait));
}

void WaitUntil::await_suspend(std::coroutine_handle<detail::RoutinePromise> routine)
{
	routine.promise().PollUntil(routine, std::move(_condition));
}

}
