#pragma once
#include "engine/RoutinePromise.h"
#include "engine/TaskPromise.h"

#include <coroutine>
#include <functional>
#include <type_traits>
#include <utility>

namespace engine {

class Runtime;

/// `co_await WaitForSeconds(s)` in a routine: resumes in the first routine pass at or after `s` seconds
/// of game time (Runtime::time()) from now. Zero or less resumes in the next pass.
class WaitForSeconds final {
public:
	explicit WaitForSeconds(double seconds) : _seconds(seconds) {}
	bool await_ready() const noexcept { return false; }
	void await_suspend(std::coroutine_handle<detail::RoutinePromise> routine) const;
	void await_resume() const noexcept {}

private:
	double _seconds;
};

/// `co_await NextFrame{}` in a routine resumes in the next frame's routine pass.
/// Tasks name the runtime: `co_await NextFrame{runtime}`.
class NextFrame final {
public:
	NextFrame() = default;
	explicit NextFrame(Runtime& runtime);

	bool await_ready() const noexcept { return false; }
	void await_suspend(std::coroutine_handle<detail::RoutinePromise> routine) const;
	template <class Promise>
		requires std::is_base_of_v<detail::TaskPromiseBase, Promise>
	void await_suspend(std::coroutine_handle<Promise> task) const
	{
		SuspendTask(task, &task.promise());
	}
	void await_resume() const noexcept {}

private:
	void SuspendTask(std::coroutine_handle<> task, detail::TaskPromiseBase* promise) const;

	RoutineScheduler* _scheduler = nullptr;
};

/// `co_await WaitUntil(condition)` in a routine: continues at once when the condition already holds,
/// otherwise it is checked once a frame in the routine pass.
class WaitUntil final {
public:
	explicit WaitUntil(std::function<bool()> condition) : _condition(std::move(condition)) {}
	bool await_ready() const { return _condition(); }
	void await_suspend(std::coroutine_handle<detail::RoutinePromise> routine);
	void await_resume() const noexcept {}

private:
	std::function<bool()> _condition;
};

/// `co_await WaitWhile(condition)`: waits as long as the condition holds (checked the same way as WaitUntil).
class WaitWhile final {
public:
	explicit WaitWhile(std::function<bool()> condition) : _until([held = std::move(condition)] { return !held(); })
	{
	}
	bool await_ready() const { return _until.await_ready(); }
	void await_suspend(std::coroutine_handle<detail::RoutinePromise> routine) { _until.await_suspend(routine); }
	void await_resume() const noexcept {}

private:
	WaitUntil _until;
};

}
