#pragma once
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenHandle.h"

namespace engine {

/// A weak handle to a sequence: builds its timeline and controls it like any tween. Building only
/// works before the sequence has started (that is, in the frame it was made).
class SequenceHandle final : public TweenHandle {
public:
	SequenceHandle() = default;
	explicit SequenceHandle(const std::shared_ptr<Sequence>& sequence) : TweenHandle(sequence) {}

	/// Puts `tween` at the current end of the timeline.
	SequenceHandle& Append(const TweenHandle& tween);
	/// Puts `tween` at the start time of the tween added last, so the two play together.
	SequenceHandle& Join(const TweenHandle& tween);
	/// Puts `tween` at `seconds` from the sequence's start.
	SequenceHandle& Insert(float seconds, const TweenHandle& tween);
	SequenceHandle& AppendInterval(float seconds);
	/// Runs `callback` when the sequence passes the current end of its timeline (going forwards).
	SequenceHandle& AppendCallback(std::function<void()> callback);
	SequenceHandle& InsertCallback(float seconds, std::function<void()> callback);

	SequenceHandle& SetEase(Ease ease) { return Chain(TweenHandle::SetEase(ease)); }
	SequenceHandle& SetDelay(float seconds) { return Chain(TweenHandle::SetDelay(seconds)); }
	SequenceHandle& SetLoops(int count, LoopType type = LoopType::Restart) { return Chain(TweenHandle::SetLoops(count, type)); }
	SequenceHandle& SetTarget(const Object& owner) { return Chain(TweenHandle::SetTarget(owner)); }
	SequenceHandle& OnStart(std::function<void()> f) { return Chain(TweenHandle::OnStart(std::move(f))); }
	SequenceHandle& OnUpdate(std::function<void()> f) { return Chain(TweenHandle::OnUpdate(std::move(f))); }
	SequenceHandle& OnComplete(std::function<void()> f) { return Chain(TweenHandle::OnComplete(std::move(f))); }
	SequenceHandle& OnKill(std::function<void()> f) { return Chain(TweenHandle::OnKill(std::move(f))); }

private:
	SequenceHandle& Chain(TweenHandle&) { return *this; }
	[[nodiscard]] std::shared_ptr<Sequence> LockSequence() const;
};

}
