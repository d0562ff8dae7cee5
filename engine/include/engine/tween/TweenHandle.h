#pragma once
#include "engine/tween/Tween.h"

#include <functional>
#include <memory>

namespace engine {

/// A weak handle to a tween, safe to keep in a field: once the tween has finished or been killed it
/// reports inactive and every call on it does nothing. The setters chain.
class TweenHandle {
public:
	TweenHandle() = default;
	explicit TweenHandle(const std::shared_ptr<Tween>& tween) : _tween(tween) {}

	/// Still running or waiting: not finished, not killed (a paused tween is active).
	[[nodiscard]] bool IsActive() const;
	/// Active, not paused, and past its delay.
	[[nodiscard]] bool IsPlaying() const;
	/// Seconds played so far, delay included; 0 once gone.
	[[nodiscard]] float Elapsed() const;
	/// Stops the tween; with `complete` it first jumps to its end values and runs OnComplete.
	/// OnKill runs either way. Does nothing on a finished tween.
	void Kill(bool complete = false);
	void Pause();
	void Play();

	TweenHandle& SetEase(Ease ease);
	/// A custom curve from progress 0..1 to eased progress.
	TweenHandle& SetEase(std::function<float(float)> curve);
	/// Seconds before the tween starts (inside a sequence, from its place on the timeline).
	TweenHandle& SetDelay(float seconds);
	/// `count` loops (-1 endless); 0 is taken as 1.
	TweenHandle& SetLoops(int count, LoopType type = LoopType::Restart);
	/// Ties the tween to `owner`: killing by `owner` ends it, and so does destroying it (quietly).
	TweenHandle& SetTarget(const Object& owner);
	TweenHandle& OnStart(std::function<void()> callback);
	TweenHandle& OnUpdate(std::function<void()> callback);
	TweenHandle& OnComplete(std::function<void()> callback);
	TweenHandle& OnKill(std::function<void()> callback);

	/// The tween itself while it exists (engine use).
	[[nodiscard]] std::shared_ptr<Tween> Lock() const { return _tween.lock(); }

protected:
	std::weak_ptr<Tween> _tween;
};

}
