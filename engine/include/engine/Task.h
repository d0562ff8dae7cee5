#pragma once
#include "engine/TaskPromise.h"

#include <cassert>
#include <coroutine>
#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

namespace engine {

class Runtime;

/// An asynchronous task: a coroutine that starts at once (eagerly) and runs on the main thread, resuming
/// when what it awaits completes. `co_await` it from another task (it continues the moment the task
/// finishes, at once if it already has) or from a routine (resumed by the next ResumeAll after it finishes).
/// Dropping a running task, or calling Forget(), lets it run on; its frame frees itself when it ends, and an
/// exception nobody observed is logged as "Unhandled exception in task: ...".
template <class T = void>
class Task final {
public:
	using promise_type = detail::TaskPromise<T>;
	using Handle = std::coroutine_handle<promise_type>;

	Task() = default;
	Task(Task&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
	Task& operator=(Task&& other) noexcept
	{
		if (this != &other) {
			Release();
			_handle = std::exchange(other._handle, {});
		}
		return *this;
	}
	Task(const Task&) = delete;
	Task& operator=(const Task&) = delete;
	~Task() { Release(); }

	[[nodiscard]] bool IsValid() const { return static_cast<bool>(_handle); }
	/// Finished, with a result or an exception.
	[[nodiscard]] bool IsDone() const { return _handle && _handle.done(); }
	[[nodiscard]] bool IsFaulted() const { return IsDone() && _handle.promise().exception != nullptr; }

	/// The result of a finished task; rethrows its exception. Asserts that the task is done.
	decltype(auto) Result() const
	{
		assert(IsDone() && "Task::Result: the task has not finished; await it instead");
		return Read<false>(_handle);
	}

	/// Lets the task run on by itself (fire and forget).
	void Forget() { Release(); }

	template <bool Move>
	struct Awaiter {
		Handle task;

		bool await_ready() const noexcept
		{
			assert(task && "co_await on an empty Task");
			return task.done();
		}
		template <class Promise>
		void await_suspend(std::coroutine_handle<Promise> awaiting)
		{
			if constexpr (requires { awaiting.promise().PollUntil(awaiting, std::function<bool()>{}); }) {
				// Routines stay under their scheduler: it resumes them once the task is done.
				awaiting.promise().PollUntil(awaiting, [handle = task] { return handle.done(); });
			} else {
				static_assert(std::is_base_of_v<detail::TaskPromiseBase, Promise>,
					"a Task can be awaited from a Task or a Routine");
				assert(!task.promise().continuation.handle && "a Task can be awaited by one coroutine at a time");
				task.promise().continuation = {awaiting, &awaiting.promise()};
			}
		}
		decltype(auto) await_resume() { return Read<Move>(task); }
	};

	Awaiter<false> operator co_await() & noexcept { return {_handle}; }
	Awaiter<true> operator co_await() && noexcept { return {_handle}; }

private:
	friend class detail::TaskPromise<T>;
	explicit Task(Handle handle) : _handle(handle) {}

	template <bool Move>
	static decltype(auto) Read(Handle handle)
	{
		auto& promise = handle.promise();
		promise.observed = true;
		if (promise.exception)
			std::rethrow_exception(promise.exception);
		if constexpr (std::is_void_v<T>)
			return;
		else if constexpr (Move)
			return T(std::move(*promise.value));
		else
			return T(*promise.value);
	}

	void Release() noexcept
	{
		if (!_handle)
			return;
		const Handle handle = std::exchange(_handle, {});
		auto& promise = handle.promise();
		if (handle.done()) {
			promise.ReportIfUnobserved();
			handle.destroy();
		} else if (promise.abandoned) {
			handle.destroy();
		} else {
			// Whoever awaited this task is going away with us; the frame now runs on by itself.
			promise.continuation = {};
			promise.detached = true;
		}
	}

	Handle _handle;
};

namespace detail {

template <class T>
Task<T> TaskPromise<T>::get_return_object() noexcept
{
	auto handle = std::coroutine_handle<TaskPromise>::from_promise(*this);
	self = handle;
	return Task<T>(handle);
}

inline Task<void> TaskPromise<void>::get_return_object() noexcept
{
	auto handle = std::coroutine_handle<TaskPromise>::from_promise(*this);
	self = handle;
	return Task<void>(handle);
}

}

/// Finishes after `seconds` of game time, in the first routine pass at or after that time.
Task<void> Delay(Runtime& runtime, double seconds);

}
