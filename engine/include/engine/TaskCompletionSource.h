#pragma once
#include "engine/Task.h"

#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

namespace detail {

template <class T>
struct CompletionState {
	using Stored = std::conditional_t<std::is_void_v<T>, bool, T>;

	std::optional<Stored> value;
	std::exception_ptr exception;
	bool completed = false;
	std::vector<Continuation> waiters;

	void Finish()
	{
		completed = true;
		// Waiters resume in the order they started waiting; one may start another wait on a new source.
		auto resuming = std::move(waiters);
		waiters.clear();
		for (const Continuation& waiter : resuming)
			waiter.handle.resume();
	}
	void Abandon()
	{
		auto abandoned = std::move(waiters);
		waiters.clear();
		for (const Continuation& waiter : abandoned)
			waiter.promise->Abandon();
	}
};

/// Shared by every copy of one completion source; the last copy to go without completing abandons the waiters.
template <class T>
struct CompletionProducer {
	std::shared_ptr<CompletionState<T>> state = std::make_shared<CompletionState<T>>();
	CompletionProducer() = default;
	CompletionProducer(const CompletionProducer&) = delete;
	CompletionProducer& operator=(const CompletionProducer&) = delete;
	~CompletionProducer()
	{
		if (!state->completed)
			state->Abandon();
	}
};

template <class T>
struct CompletionAwaiter {
	std::shared_ptr<CompletionState<T>> state;

	bool await_ready() const noexcept { return state->completed; }
	template <class Promise>
	void await_suspend(std::coroutine_handle<Promise> awaiting)
	{
		state->waiters.push_back({awaiting, &awaiting.promise()});
	}
	T await_resume() const
	{
		if (state->exception)
			std::rethrow_exception(state->exception);
		if constexpr (!std::is_void_v<T>)
			return *state->value;
	}
};

template <class T>
Task<T> AwaitCompletion(std::shared_ptr<CompletionState<T>> state)
{
	// A named awaiter: GCC 12 destroys the temporary of a `co_return co_await` expression twice.
	CompletionAwaiter<T> awaiter{std::move(state)};
	if constexpr (std::is_void_v<T>) {
		co_await awaiter;
	} else {
		T value = co_await awaiter;
		co_return value;
	}
}

}

/// A task completed by hand, so that callbacks can be awaited: hand out task(), and call SetResult (or
/// SetException) from the callback, on the main thread; the awaiting coroutines resume inside that call.
/// Copies share one completion. When the last copy goes without completing, the tasks never finish and
/// their waiting frames are freed without resuming.
template <class T = void>
class TaskCompletionSource final {
public:
	/// A task that finishes with this source (at once when it already has). Each call gives a new task.
	[[nodiscard]] Task<T> task() const { return detail::AwaitCompletion<T>(_producer->state); }
	[[nodiscard]] bool IsCompleted() const { return _producer->state->completed; }

	/// Completes with a result; false (and no effect) when already completed.
	template <class... Value>
	bool TrySetResult(Value&&... value)
	{
		auto& state = *_producer->state;
		if (state.completed)
			return false;
		if constexpr (std::is_void_v<T>)
			state.value.emplace(true);
		else
			state.value.emplace(std::forward<Value>(value)...);
		// Resuming may drop the last other copy; this one keeps the state alive meanwhile.
		const auto keep = _producer;
		state.Finish();
		return true;
	}
	/// Completes with an exception that every awaiter receives; false when already completed.
	bool TrySetException(std::exception_ptr exception)
	{
		auto& state = *_producer->state;
		if (state.completed)
			return false;
		state.exception = std::move(exception);
		const auto keep = _producer;
		state.Finish();
		return true;
	}

private:
	std::shared_ptr<detail::CompletionProducer<T>> _producer = std::make_shared<detail::CompletionProducer<T>>();
};

}
