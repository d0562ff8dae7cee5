/*
 * Holds the timing shared by tweens and sequences: delay, loops, start, completion and killing.
 * Goto is the way in: it fires the start once and passes the time to Render, which uses SplitLoops
 * to find the position and ends with ReportProgress. User callbacks run in between and may kill
 * the tween, so killed is checked after them.
 */
#include "engine/tween/Tween.h"

#include "engine/TweenManager.h"

#include <cmath>
#include <limits>

namespace engine {

double Tween::FullDuration() const
{
	const double loop = LoopDuration();
	if (loops < 0 || std::isinf(loop))
		return std::numeric_limits<double>::infinity();
	// Delay 1 with 3 loops of 2 seconds gives 7; the delay counts once.
	return delay + loop * loops;
}

void Tween::Goto(double time)
{
	if (killed || IsTargetGone())
		return;
	if (!started && time < delay)
		return;
	if (!started) {
		started = true;
		OnFirstStart();
		Call(onStart);
		if (killed)
			return;
	}
	Render(time);
}

void Tween::Kill(bool complete)
{
	if (killed)
		return;
	const std::shared_ptr<Tween> root = Root();
	// While the root is busy its tree is being walked, so the kill is handed to the manager for
	// later.
	if (root->busy && manager != nullptr) {
		manager->DeferKill(shared_from_this(), complete);
		return;
	}
	if (complete && !IsTargetGone() && std::isfinite(FullDuration())) {
		// Marks the tree busy so that kills from callbacks during this last step are deferred too;
		// RunDeferredKills below picks them up.
		root->busy = true;
		Goto(FullDuration());
		root->busy = false;
		if (this == root.get())
			elapsed = FullDuration();
	}
	MarkKilled(false);
	if (manager != nullptr)
		manager->RunDeferredKills();
}

void Tween::MarkKilled(bool quiet)
{
	if (killed)
		return;
	killed = true;
	if (!quiet)
		Call(onKill);
}

std::shared_ptr<Tween> Tween::Root()
{
	std::shared_ptr<Tween> node = shared_from_this();
	while (auto up = node->parent.lock())
		node = up;
	return node;
}

float Tween::Eased(float progress) const { return customEase ? customEase(progress) : EvaluateEase(ease, progress); }

void Tween::Call(const std::function<void()>& callback) const
{
	if (!callback || IsTargetGone())
		return;
	// A copy, because the callback may replace itself (an OnComplete that sets a new OnComplete).
	const auto run = callback;
	run();
}

void Tween::SplitLoops(double played, long long& loopIndex, double& within) const
{
	const double loop = LoopDuration();
	// A loop without length counts as already in its last round.
	if (!(loop > 0.0)) {
		loopIndex = loops > 0 ? loops - 1 : 0;
		within = 0.0;
		return;
	}
	if (std::isinf(loop)) {
		loopIndex = 0;
		within = played;
		return;
	}
	// The exact end belongs to the last loop: with 3 loops of 2 seconds, 6 gives loop 2 at
	// position 2, not loop 3 at 0.
	if (loops >= 0 && played >= loop * loops) {
		loopIndex = loops - 1;
		within = loop;
		return;
	}
	loopIndex = static_cast<long long>(std::floor(played / loop));
	within = played - static_cast<double>(loopIndex) * loop;
}

bool Tween::IsEnd(double played) const
{
	if (loops < 0 || std::isinf(LoopDuration()))
		return false;
	return played >= LoopDuration() * loops;
}

void Tween::ReportProgress(double played)
{
	Call(onUpdate);
	if (killed)
		return;
	const bool end = IsEnd(played);
	if (end && !completed) {
		completed = true;
		Call(onComplete);
	} else if (!end) {
		// Moving back before the end, as a rewinding sequence does, lets onComplete fire again.
		completed = false;
	}
}

void ValueTweenBase::Render(double time)
{
	const double played = time > delay ? time - delay : 0.0;
	long long loopIndex = 0;
	double within = 0.0;
	SplitLoops(played, loopIndex, within);
	// A zero duration jumps straight to the end value and avoids dividing by zero.
	float progress = _duration > 0.0F ? static_cast<float>(within / _duration) : 1.0F;
	if (loopType == LoopType::Yoyo && loopIndex % 2 == 1)
		progress = 1.0F - progress;
	Apply(Eased(progress));
	ReportProgress(played);
}

}
