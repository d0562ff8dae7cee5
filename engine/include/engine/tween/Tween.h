#pragma once
#include "engine/Ref.h"
#include "engine/tween/Ease.h"

#include <functional>
#include <memory>

namespace engine {

class TweenManager;

/// How a tween with several loops plays each loop after the first.
enum class LoopType {
	/// Every loop plays from the start value again.
	Restart,
	/// Odd loops play backwards, so two loops end where the tween began.
	Yoyo,
};

/// Whether the object a tween animates still exists.
enum class OwnerState { None, Alive, Gone };

/// What a tween animates: an identity for kill-by-target and, when it has one, the object whose
/// destruction ends the tween quietly.
struct TweenTarget {
	const void* id = nullptr;
	Ref<Object> owner;
	bool hasOwner = false;

	[[nodiscard]] OwnerState State() const
	{
		return !hasOwner ? OwnerState::None : owner.Alive() ? OwnerState::Alive : OwnerState::Gone;
	}
	[[nodiscard]] bool Matches(const void* target) const
	{
		return target != nullptr && (id == target || (hasOwner && owner.Address() == target));
	}
};

/// One timed change. The TweenManager owns running tweens and a sequence owns the tweens put into it;
/// game code keeps a TweenHandle, never a Tween. Times are seconds of scaled frame time.
/// The public fields are the engine's working state; game code changes them through the handle.
class Tween : public std::enable_shared_from_this<Tween> {
public:
	virtual ~Tween() = default;

	/// One loop, without the delay.
	[[nodiscard]] virtual double LoopDuration() const = 0;
	/// Delay plus every loop; infinite for endless loops.
	[[nodiscard]] double FullDuration() const;
	[[nodiscard]] virtual OwnerState ownerState() const { return target.State(); }
	/// True when what it animates is gone; such a tween applies nothing and calls nothing.
	[[nodiscard]] bool IsTargetGone() const { return ownerState() == OwnerState::Gone; }

	/// Shows the tween at `time` seconds from its own beginning (delay included) and runs the callbacks
	/// that this move reaches.
	void Goto(double time);
	/// Kills this tween and what it holds; with `complete` it first jumps to the end and completes.
	/// Asked from inside one of its own callbacks, the kill runs once that update has finished.
	void Kill(bool complete);
	/// Marks this tween and everything in it dead; `quiet` skips the kill callbacks.
	virtual void MarkKilled(bool quiet);
	[[nodiscard]] std::shared_ptr<Tween> Root();

	float delay = 0.0F;
	int loops = 1;
	LoopType loopType = LoopType::Restart;
	Ease ease = Ease::OutQuad;
	std::function<float(float)> customEase;
	std::function<void()> onStart;
	std::function<void()> onUpdate;
	std::function<void()> onComplete;
	std::function<void()> onKill;
	TweenTarget target;

	TweenManager* manager = nullptr;
	std::weak_ptr<Tween> parent;
	double elapsed = 0.0;
	bool nested = false;
	bool started = false;
	bool completed = false;
	bool killed = false;
	bool paused = false;
	bool busy = false;

protected:
	/// Called once, when the delay has passed for the first time, before OnStart.
	virtual void OnFirstStart() {}
	virtual void Render(double time) = 0;
	[[nodiscard]] float Eased(float progress) const;
	void Call(const std::function<void()>& callback) const;
	/// Splits `played` seconds (after the delay) into a loop index and the time within that loop.
	void SplitLoops(double played, long long& loopIndex, double& within) const;
	[[nodiscard]] bool IsEnd(double played) const;
	/// Runs OnUpdate, then OnComplete when `played` reaches the end for the first time.
	void ReportProgress(double played);
};

/// A tween of one value from wherever it is when the tween starts to its end value.
class ValueTweenBase : public Tween {
public:
	explicit ValueTweenBase(float seconds) : _duration(seconds < 0.0F ? 0.0F : seconds) {}
	[[nodiscard]] double LoopDuration() const override { return _duration; }

protected:
	void OnFirstStart() override { Capture(); }
	void Render(double time) override;
	/// Reads the start value, once.
	virtual void Capture() = 0;
	/// Writes the value at eased progress `t` (which overshooting eases take outside 0..1).
	virtual void Apply(float t) = 0;

private:
	float _duration;
};

}
