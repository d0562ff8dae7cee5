#pragma once
#include <coroutine>
#include <exception>
#include <optional>
#include <string>
#include <utility>

namespace engine {

template <class T>
class Task;

namespace detail {

class TaskPromiseBase;

/// The coroutine to resume when a task finishes, with its promise so that abandonment can travel up.
struct Continuation {
	std::coroutine_handle<> handle;
	TaskPromiseBase* promise = nullptr;
};

/// "what()" of an exception, or a fixed text for exceptions that are not std::exception.
[[nodiscard]] std::string DescribeException(const std::exception_ptr& exception);

/// The part of a task's promise that does not depend on the result type.
/// Ownership: the Task object owns the frame; once the Task is dropped the frame is "detached" and owns
/// itself, destroying itself when it finishes. A frame whose awaited operation can never complete
/// (its completion source or the scheduler went away) is "abandoned": it is freed without resuming.
class TaskPromiseBase {
public:
	std::suspend_never initial_suspend() noexcept { return {}; }
	void unhandled_exception() noexcept { exception = std::current_exception(); }

	/// What this frame waits for will never complete. Frees the frame when nobody holds it, and passes
	/// the news to the coroutine that awaits it. Main thread only.
	void Abandon() noexcept
	{
		abandoned = true;
		if (continuation.handle) {
			// The awaiting frame may own this one, so nothing of this frame is touched after the call.
			const Continuation next = std::exchange(continuation, {});
			if (next.promise != nullptr)
				next.promise->Abandon();
			return;
		}
		if (detached)
			self.destroy();
	}

	/// Logs the exception of a failed task whose result nobody looked at.
	void ReportIfUnobserved() noexcept;

	std::coroutine_handle<> self;
	Continuation continuation;
	std::exception_ptr exception;
	bool detached = false;
	bool abandoned = false;
	bool observed = false;
};

/// Where a finished task goes: to its awaiting coroutine, or (when detached) away.
template <class Promise>
struct TaskFinalAwaiter {
	bool await_ready() const noexcept { return false; }
	std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> handle) noexcept
	{
		Promise& promise = handle.promise();
		if (promise.continuation.handle)
			return std::exchange(promise.continuation, {}).handle;
		if (promise.detached) {
			promise.ReportIfUnobserved();
			handle.destroy();
		}
		return std::noop_coroutine();
	}
	void await_resume() const noexcept {}
};

template <class T>
class TaskPromise final : public TaskPromiseBase {
public:
	Task<T> get_return_object() noexcept;
	TaskFinalAwaiter<TaskPromise> final_suspend() noexcept { return {}; }
	template <class U>
	void return_value(U&& result)
	{
		value.emplace(std::forward<U>(result));
	}

	std::optional<T> value;
};

template <>
class TaskPromise<void> final : public TaskPromiseBase {
public:
	Task<void> get_return_object() noexcept;
	TaskFinalAwaiter<TaskPromise> final_suspend() noexcept { return {}; }
	void return_void() noexcept {}
};

}

}
