/*
 * Logs a task's exception when nothing has observed it, and lets a coroutine pause by handing its
 * handle to the routine scheduler with a deadline.
 */
#include "engine/Task.h"

#include "engine/Log.h"
#include "engine/Routine.h"
#include "engine/Runtime.h"

namespace engine {

namespace detail {

std::string DescribeException(const std::exception_ptr& exception)
{
	try {
		std::rethrow_exception(exception);
	} catch (const std::exception& error) {
		return error.what();
	} catch (...) {
		return "an exception that is not a std::exception";
	}
}

void TaskPromiseBase::ReportIfUnobserved() noexcept
{
	// Marking the exception observed first keeps a second call from logging it again.
	if (exception && !observed) {
		observed = true;
		Log::Error("Unhandled exception in task: " + DescribeException(exception));
	}
}

namespace {

struct SecondsWait {
	RoutineScheduler& scheduler;
	double seconds;

	bool await_ready() const noexcept { return false; }
	template <class Promise>
	void await_suspend(std::coroutine_handle<Promise> task) const
	{
		WaitCondition wait;
		wait.kind = WaitCondition::Kind::Seconds;
		// A deadline on the scheduler's clock, not a countdown: Now() at 10.0 plus 2.5 seconds
		// gives 12.5.
		wait.until = scheduler.Now() + seconds;
		scheduler.WaitTask(task, &task.promise(), std::move(wait));
	}
	void await_resume() const noexcept {}
};

}

}

Task<void> Delay(Runtime& runtime, double seconds) { co_await detail::SecondsWait{runtime.routines(), seconds}; }

}
