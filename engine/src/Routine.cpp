/*
 * Runs coroutine routines, and tasks that wait for game time, from one list of entries. Start runs
 * a routine up to its first wait; the waits write their condition into the entry, and ResumeAll,
 * called once per frame, steps the entries that are due. A routine's entry owns its coroutine
 * through root, while a waiting task's entry has no root and serves for one resume. Ending an
 * entry marks it dead, and Compact erases dead ones when _busy shows that nothing is being resumed
 * or destroyed.
 */
#include "engine/Routine.h"

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Task.h"

#include <algorithm>
#include <cassert>

namespace engine {

namespace {

// Game time is a sum of float frame times, so a wait that should end exactly on a frame may miss it by a
// rounding error; this much early still counts as on time.
constexpr double TimeTolerance = 1e-6;

}

RoutineScheduler::RoutineScheduler(Runtime& runtime) : _runtime(runtime) {}

RoutineScheduler::~RoutineScheduler()
{
	// Set before the walk: destructors run below may call Start or WaitTask, which then refuse or
	// abandon the work instead of queueing it.
	_closing = true;
	// Freeing one frame can free or abandon others, so walk by index and re-read the size.
	for (std::size_t i = 0; i < _frames.size(); ++i) {
		detail::RoutineFrame& frame = *_frames[i];
		if (frame.dead)
			continue;
		frame.dead = true;
		if (frame.root)
			std::exchange(frame.root, {}).destroy();
		else if (frame.waitingTask != nullptr)
			frame.waitingTask->Abandon();
	}
}

RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine)
{
	if (!routine._handle) {
		Log::Error("Routine: Start was given an empty routine (already started or awaited)");
		return {};
	}
	if (owner != nullptr && !owner->gameObject().activeInHierarchy()) {
		Log::Error("Routine: cannot start a routine on \"" + owner->gameObject().name() + "\" because the object is inactive");
		return {};
	}
	if (_closing)
		return {};
	auto created = std::make_unique<detail::RoutineFrame>();
	detail::RoutineFrame& frame = *created;
	frame.id = _nextId++;
	frame.scheduler = this;
	// Takes the coroutine over and leaves the Routine empty, which is why a second Start with it
	// ends at the check above.
	frame.root = std::exchange(routine._handle, {});
	frame.leaf = frame.root;
	frame.owner = owner;
	// Kept beside owner so that ResumeAll can tell a routine whose owner is gone from one that had
	// none.
	frame.ownerAddress = owner;
	// The promise must know its entry before the first resume, since the waits reach the scheduler
	// and store their condition through it.
	std::coroutine_handle<detail::RoutinePromise>::from_address(frame.root.address()).promise().frame = &frame;
	_frames.push_back(std::move(created));
	const RoutineHandle handle(frame.id);
	Step(frame);
	return handle;
}

void RoutineScheduler::Stop(const RoutineHandle& handle)
{
	if (detail::RoutineFrame* frame = Find(handle._id))
		Kill(*frame);
}

void RoutineScheduler::StopAllOwnedBy(const Component* owner)
{
	if (owner == nullptr)
		return;
	// An index loop, because Kill runs destructors that may append entries.
	for (std::size_t i = 0; i < _frames.size(); ++i)
		if (_frames[i]->ownerAddress == owner && _frames[i]->root)
			Kill(*_frames[i]);
}

void RoutineScheduler::ResumeAll()
{
	const double now = Now();
	const std::int64_t frameCount = FrameCount();
	// Routines started during this pass are not visited: they ran up to their first wait already.
	const std::size_t count = _frames.size();
	++_busy;
	for (std::size_t i = 0; i < count; ++i) {
		detail::RoutineFrame& frame = *_frames[i];
		if (frame.dead || frame.resuming)
			continue;
		if (frame.ownerAddress != nullptr && !frame.owner) {
			Kill(frame);
			continue;
		}
		if (IsDue(frame, now, frameCount))
			Step(frame);
	}
	--_busy;
	Compact();
}

bool RoutineScheduler::IsRunning(const RoutineHandle& handle) const
{
	const detail::RoutineFrame* frame = Find(handle._id);
	// A routine that stops itself is still on the call stack until its next wait, yet it counts as
	// stopped from here on.
	return frame != nullptr && !frame->stopRequested;
}

int RoutineScheduler::runningCount() const
{
	return static_cast<int>(std::count_if(_frames.begin(), _frames.end(),
		[](const auto& frame) { return !frame->dead && frame->root && !frame->stopRequested; }));
}

double RoutineScheduler::Now() const { return _runtime.time().time(); }

std::int64_t RoutineScheduler::FrameCount() const { return _runtime.time().frameCount(); }

void RoutineScheduler::WaitTask(std::coroutine_handle<> task, detail::TaskPromiseBase* promise,
	detail::WaitCondition condition)
{
	auto created = std::make_unique<detail::RoutineFrame>();
	created->id = _nextId++;
	created->scheduler = this;
	created->leaf = task;
	created->waitingTask = promise;
	created->wait = std::move(condition);
	_frames.push_back(std::move(created));
	if (_closing) {
		_frames.back()->dead = true;
		promise->Abandon();
	}
}

detail::RoutineFrame* RoutineScheduler::Find(std::uint64_t id) const
{
	if (id == 0)
		return nullptr;
	for (const auto& frame : _frames)
		if (frame->id == id && !frame->dead && frame->root)
			return frame.get();
	return nullptr;
}

bool RoutineScheduler::IsDue(detail::RoutineFrame& frame, double now, std::int64_t frameCount)
{
	using Kind = detail::WaitCondition::Kind;
	switch (frame.wait.kind) {
	case Kind::Forever:
		return false;
	case Kind::NextFrame:
		// A wait recorded in frame 10 is due from frame 11 on, so it cannot end in the frame that
		// made it.
		return frameCount > frame.wait.frame;
	case Kind::Seconds:
		return now + TimeTolerance >= frame.wait.until;
	case Kind::Until:
		try {
			return frame.wait.predicate();
		} catch (...) {
			Log::Error("Unhandled exception in routine: " + detail::DescribeException(std::current_exception()));
			if (frame.root)
				Kill(frame);
			return false;
		}
	}
	return false;
}

void RoutineScheduler::Step(detail::RoutineFrame& frame)
{
	// Cleared before the resume, because the resumed code writes its next wait into the same
	// field.
	frame.wait = {};
	if (!frame.root) {
		// A waiting task resumes once; its frame is not ours and may be gone when resume() returns.
		frame.dead = true;
		frame.leaf.resume();
		return;
	}
	++_busy;
	frame.resuming = true;
	frame.leaf.resume();
	frame.resuming = false;
	--_busy;
	if (frame.stopRequested || frame.root.done())
		Kill(frame);
}

void RoutineScheduler::Kill(detail::RoutineFrame& frame)
{
	if (frame.dead)
		return;
	// A coroutine must not be destroyed while it runs, so this leaves a request that Step carries
	// out once resume() has returned.
	if (frame.resuming) {
		frame.stopRequested = true;
		return;
	}
	frame.dead = true;
	if (frame.root) {
		// Destroying the frame runs its locals' destructors, which may start or stop routines.
		++_busy;
		std::exchange(frame.root, {}).destroy();
		--_busy;
	}
}

void RoutineScheduler::Compact()
{
	// Erasing moves later entries down, which would upset the index loops and free an entry that
	// Step still uses.
	if (_busy == 0)
		std::erase_if(_frames, [](const auto& frame) { return frame->dead; });
}

}
