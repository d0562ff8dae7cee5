#pragma once
#include "engine/Ref.h"

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>

namespace engine {

class Component;
class Routine;
class RoutineScheduler;

namespace detail {

class TaskPromiseBase;

/// What a suspended routine (or task) waits for before the scheduler resumes it.
struct WaitCondition {
	enum class Kind { Forever, NextFrame, Seconds, Until };
	Kind kind = Kind::Forever;
	/// NextFrame: the frame count at suspension; resumes in a later frame.
	std::int64_t frame = 0;
	/// Seconds: the game time at which it resumes.
	double until = 0.0;
	/// Until: checked once a frame.
	std::function<bool()> predicate;
};

/// The scheduler's record of one started routine, or of one task waiting on the frame loop.
struct RoutineFrame {
	std::uint64_t id = 0;
	RoutineScheduler* scheduler = nullptr;
	/// The outermost routine; owned (destroyed) by the scheduler. Null for a waiting task.
	std::coroutine_handle<> root;
	/// The innermost coroutine to resume: a nested routine, the root, or the waiting task.
	std::coroutine_handle<> leaf;
	TaskPromiseBase* waitingTask = nullptr;
	Ref<Component> owner;
	const Component* ownerAddress = nullptr;
	WaitCondition wait;
	/// Its code is on the stack: a stop then takes effect when it next suspends.
	bool resuming = false;
	bool stopRequested = false;
	bool dead = false;
};

struct RoutinePromise {
	Routine get_return_object() noexcept;
	std::suspend_always initial_suspend() const noexcept { return {}; }
	struct FinalAwaiter {
		bool await_ready() const noexcept { return false; }
		std::coroutine_handle<> await_suspend(std::coroutine_handle<RoutinePromise> handle) noexcept
		{
			if (handle.promise().parent)
				return handle.promise().parent;
			return std::noop_coroutine();
		}
		void await_resume() const noexcept {}
	};
	FinalAwaiter final_suspend() const noexcept { return {}; }
	void return_void() const noexcept {}
	/// A nested routine hands its exception to the routine that awaits it; the outermost logs it.
	void unhandled_exception() noexcept;

	/// Used by awaitables: suspends the routine until the condition is met.
	void Suspend(std::coroutine_handle<> self, WaitCondition condition) const;
	/// Used by Task's awaiter: resumes once `condition` holds, checked once a frame.
	void PollUntil(std::coroutine_handle<> self, std::function<bool()> condition) const;

	RoutineFrame* frame = nullptr;
	std::coroutine_handle<RoutinePromise> parent;
	std::exception_ptr exception;
};

/// `co_await` of a nested routine: runs it at once, and continues when it finishes (rethrowing its exception).
struct NestedRoutineAwaiter {
	std::coroutine_handle<RoutinePromise> child;

	bool await_ready() const noexcept { return !child || child.done(); }
	std::coroutine_handle<> await_suspend(std::coroutine_handle<RoutinePromise> parent) noexcept
	{
		child.promise().parent = parent;
		child.promise().frame = parent.promise().frame;
		return child;
	}
	void await_resume() const
	{
		if (child && child.promise().exception)
			std::rethrow_exception(child.promise().exception);
	}
};

}

}
