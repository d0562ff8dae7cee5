/*
 * Plays tweens and callbacks at set times on one timeline that can loop. While the sequence is
 * open, items are added in order of start time and the duration grows to cover them. Render turns
 * a time into a loop and a position, compares them with the last ones, and MoveInLoop passes each
 * step to MoveForward or MoveBackward, which send child tweens to their local times. Only forward
 * moves run item callbacks, and since a callback may kill the sequence, the loops keep checking
 * killed.
 */
#include "engine/tween/Sequence.h"

#include "engine/Log.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace engine {

namespace {
// A very long frame over a short looping sequence only replays the last loops in full.
constexpr long long MaxLoopsPerUpdate = 2;
}

OwnerState Sequence::ownerState() const
{
	// The sequence's own target decides if it has one. Otherwise one living child owner is enough
	// for Alive, and Gone needs a lost owner and no living one.
	if (target.hasOwner)
		return target.State();
	bool anyGone = false;
	for (const Item& item : _items) {
		if (!item.tween)
			continue;
		const OwnerState state = item.tween->ownerState();
		if (state == OwnerState::Alive)
			return OwnerState::Alive;
		anyGone = anyGone || state == OwnerState::Gone;
	}
	return anyGone ? OwnerState::Gone : OwnerState::None;
}

void Sequence::MarkKilled(bool quiet)
{
	if (killed)
		return;
	// Sets killed before the children are marked, so a kill callback that comes back here returns
	// at once.
	Tween::MarkKilled(quiet);
	for (Item& item : _items)
		if (item.tween)
			item.tween->MarkKilled(quiet);
}

bool Sequence::IsOpen(const char* operation) const
{
	if (started || nested || killed) {
		Log::Error(std::string("Sequence: ") + operation +
			" ignored, a sequence can only be built before it starts and before it is nested");
		return false;
	}
	return true;
}

bool Sequence::Contains(const Tween& tween) const
{
	// Walks from this sequence up through its parents, not down into its items. This refuses a
	// sequence that is added to itself or to one nested inside it, which would make a cycle.
	for (std::shared_ptr<const Tween> node = shared_from_this(); node != nullptr; node = node->parent.lock())
		if (node.get() == &tween)
			return true;
	return false;
}

bool Sequence::Insert(double time, const std::shared_ptr<Tween>& tween)
{
	if (!IsOpen("Insert"))
		return false;
	if (tween == nullptr || tween->killed) {
		Log::Error("Sequence: the tween to add has already finished or been killed");
		return false;
	}
	if (tween->nested || tween->started || Contains(*tween)) {
		Log::Error("Sequence: only a tween that has not started and is in no other sequence can be added");
		return false;
	}
	tween->nested = true;
	// A weak link, as the item already owns the child; a strong one would keep both alive for
	// ever.
	tween->parent = weak_from_this();
	PlaceItem({std::max(0.0, time), tween, nullptr});
	_lastInsertTime = std::max(0.0, time);
	return true;
}

void Sequence::InsertCallback(double time, std::function<void()> callback)
{
	if (!IsOpen("InsertCallback") || !callback)
		return;
	PlaceItem({std::max(0.0, time), nullptr, std::move(callback)});
}

void Sequence::AppendInterval(double seconds)
{
	if (IsOpen("AppendInterval"))
		_duration += std::max(0.0, seconds);
}

void Sequence::PlaceItem(Item item)
{
	// An endless child makes the whole duration infinite.
	const double end = item.start + (item.tween ? item.tween->FullDuration() : 0.0);
	_duration = std::max(_duration, end);
	// upper_bound places an item after those with the same start, so they run in the order they
	// were added.
	const auto at = std::upper_bound(_items.begin(), _items.end(), item.start,
		[](double start, const Item& other) { return start < other.start; });
	_items.insert(at, std::move(item));
}

void Sequence::Render(double time)
{
	const double played = time > delay ? time - delay : 0.0;
	long long loopIndex = 0;
	double within = 0.0;
	SplitLoops(played, loopIndex, within);
	long long fromLoop = _loopIndex;
	double fromWithin = _within;
	bool inclusive = false;
	// The first render starts at the very beginning and includes it, so callbacks at time 0 fire.
	if (!_rendered) {
		_rendered = true;
		fromLoop = 0;
		fromWithin = 0.0;
		inclusive = true;
	}
	if (loopIndex < fromLoop || (loopIndex == fromLoop && within < fromWithin)) {
		// Played backwards by a parent (a yoyo or a restart): only positions matter, no callbacks.
		MoveInLoop(loopIndex, loopIndex == fromLoop ? fromWithin : _duration, within, false);
	} else {
		// A jump from loop 0 to loop 10 continues at loop 9: that one is played in full, then loop
		// 10 up to its position. Callbacks in the loops passed over are not called.
		if (loopIndex - fromLoop > MaxLoopsPerUpdate) {
			fromLoop = loopIndex - 1;
			fromWithin = 0.0;
		}
		while (fromLoop < loopIndex && !killed) {
			MoveInLoop(fromLoop, fromWithin, _duration, inclusive);
			++fromLoop;
			fromWithin = 0.0;
			// Restart rewinds the children and includes position 0 again, so callbacks there fire
			// in each loop. A yoyo turns round where it stands, and its boundary must not fire
			// twice.
			inclusive = loopType == LoopType::Restart;
			if (inclusive)
				MoveBackward(_duration, 0.0);
		}
		if (!killed)
			MoveInLoop(loopIndex, fromWithin, within, inclusive);
	}
	_loopIndex = loopIndex;
	_within = within;
	if (!killed)
		ReportProgress(played);
}

double Sequence::EasedPosition(double within) const
{
	// Easing needs a fraction of the duration, which a zero or infinite one cannot give.
	if (!(_duration > 0.0) || std::isinf(_duration))
		return within;
	return static_cast<double>(Eased(static_cast<float>(within / _duration))) * _duration;
}

void Sequence::MoveInLoop(long long loopIndex, double from, double to, bool inclusive)
{
	// Odd yoyo loops are mirrored: with duration 4, a step from 1 to 3 becomes 3 to 1 before
	// easing.
	const bool backwards = loopType == LoopType::Yoyo && loopIndex % 2 == 1;
	const double a = EasedPosition(backwards ? _duration - from : from);
	const double b = EasedPosition(backwards ? _duration - to : to);
	if (b > a || (b == a && inclusive))
		MoveForward(a, b, inclusive);
	else if (b < a)
		MoveBackward(a, b);
}

void Sequence::MoveForward(double from, double to, bool inclusive)
{
	for (std::size_t i = 0; i < _items.size() && !killed; ++i) {
		const Item& item = _items[i];
		if (item.callback) {
			// The start of a step is normally excluded, so a callback at 1 fires in the step 0 to
			// 1 and not again in 1 to 2.
			if ((item.start > from || (inclusive && item.start >= from)) && item.start <= to)
				Call(item.callback);
			continue;
		}
		const double end = item.start + item.tween->FullDuration();
		if (item.start > to || end < from || (end == from && !inclusive))
			continue;
		// Stops at the child's end: for a child from 2 to 5, a step from 4 to 7 gives local time
		// 3, so it reaches its final state.
		item.tween->Goto(std::min(to, end) - item.start);
	}
}

void Sequence::MoveBackward(double from, double to)
{
	// Goes from last to first, so where several tweens change the same value the earliest has the
	// final word on a rewind.
	for (std::size_t i = _items.size(); i-- > 0 && !killed;) {
		const Item& item = _items[i];
		if (!item.tween)
			continue;
		const double end = item.start + item.tween->FullDuration();
		if (item.start > from || end < to)
			continue;
		item.tween->Goto(std::clamp(to - item.start, 0.0, end - item.start));
	}
}

}
