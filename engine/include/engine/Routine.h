#pragma once
#include "engine/RoutinePromise.h"
#include "engine/RoutineWaits.h"

#include <coroutine>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

class Component;
class Runtime;

/// A timed routine: a coroutine (`Routine Blink() { ...; co_await WaitForSeconds(0.5); ... }`) that does
/// nothing until started through RoutineScheduler::Start or Component::StartRoutine. It may await
/// WaitForSeconds, NextFrame, WaitUntil, WaitWhile, a Task, or another Routine (which then runs nested,
/// at once, and hands its exception up).
class Routine final {
public:
	using promise_type = detail::RoutinePromise;

	Routine() = default;
	Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
	Routine& operator=(Routine&& other) noexcept
	{
		if (this != &other) {
			if (_handle)
				_handle.destroy();
			_handle = std::exchange(other._handle, {});
		}
		return *this;
	}
	Routine(const Routine&) = delete;
	Routine& operator=(const Routine&) = delete;
	~Routine()
	{
		if (_handle)
			_handle.destroy();
	}

	/// Holds a routine that has not been started (or awaited) yet.
	[[nodiscard]] bool IsValid() const { return static_cast<bool>(_handle); }

	detail::NestedRoutineAwaiter operator co_await() const noexcept { return {_handle}; }

private:
	friend class RoutineScheduler;
	friend struct detail::RoutinePromise;
	explicit Routine(std::coroutine_handle<detail::RoutinePromise> handle) : _handle(handle) {}

	std::coroutine_handle<detail::RoutinePromise> _handle;
};

/// Names one started routine, for stopping it. Stays valid (and harmless) after the routine ends.
class RoutineHandle final {
public:
	RoutineHandle() = default;
	[[nodiscard]] bool IsValid() const { return _id != 0; }
	bool operator==(const RoutineHandle& other) const = default;

private:
	friend class RoutineScheduler;
	explicit RoutineHandle(std::uint64_t id) : _id(id) {}
	std::uint64_t _id = 0;
};

/// Runs the timed routines. The runtime calls ResumeAll once a frame after Update and ends a component's
/// routines when it is destroyed or its object deactivated. Starting, stopping and awaiting are safe from
/// inside a routine during ResumeAll. Main thread only.
class RoutineScheduler final {
public:
	explicit RoutineScheduler(Runtime& runtime);
	~RoutineScheduler();
	RoutineScheduler(const RoutineScheduler&) = delete;
	RoutineScheduler& operator=(const RoutineScheduler&) = delete;

	/// Runs the routine at once up to its first wait; from then on ResumeAll resumes it (never in the pass
	/// that is running now). A null owner: it runs until it ends or is stopped. An owner whose object is
	/// inactive: an error, and the routine does not start.
	RoutineHandle Start(Component* owner, Routine routine);
	/// Ends a routine; from inside itself the stop takes effect at its next wait. Unknown or ended: nothing.
	void Stop(const RoutineHandle& handle);
	void StopAllOwnedBy(const Component* owner);
	/// Resumes every routine whose wait is over, each at most once.
	void ResumeAll();

	[[nodiscard]] bool IsRunning(const RoutineHandle& handle) const;
	/// Routines started and not yet ended.
	[[nodiscard]] int runningCount() const;

	/// Game time (seconds) and frame count the waits are measured in.
	[[nodiscard]] double Now() const;
	[[nodiscard]] std::int64_t FrameCount() const;
	/// Used by task awaitables: resumes `task` when the condition is met. Abandoned if the scheduler ends first.
	void WaitTask(std::coroutine_handle<> task, detail::TaskPromiseBase* promise, detail::WaitCondition condition);

private:
	[[nodiscard]] detail::RoutineFrame* Find(std::uint64_t id) const;
	[[nodiscard]] bool IsDue(detail::RoutineFrame& frame, double now, std::int64_t frameCount);
	void Step(detail::RoutineFrame& frame);
	void Kill(detail::RoutineFrame& frame);
	void Compact();

	Runtime& _runtime;
	std::vector<std::unique_ptr<detail::RoutineFrame>> _frames;
	std::uint64_t _nextId = 1;
	int _busy = 0;
	bool _closing = false;
};

}
