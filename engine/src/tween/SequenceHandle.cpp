/*
 * Builds a sequence through a weak handle with chained calls. The methods lock the sequence,
 * forward the call if it still exists and return the handle either way, so a chain on a finished
 * sequence logs errors but does nothing else.
 */
#include "engine/tween/SequenceHandle.h"

#include "engine/Log.h"

namespace engine {

std::shared_ptr<Sequence> SequenceHandle::LockSequence() const
{
	// The cast is unchecked, so _tween must refer to a Sequence. The returned pointer keeps it
	// alive for the length of the call.
	auto sequence = std::static_pointer_cast<Sequence>(_tween.lock());
	if (sequence == nullptr)
		Log::Error("Sequence: the sequence has already finished or been killed");
	return sequence;
}

SequenceHandle& SequenceHandle::Append(const TweenHandle& tween)
{
	if (const auto sequence = LockSequence())
		sequence->Append(tween.Lock());
	return *this;
}

SequenceHandle& SequenceHandle::Join(const TweenHandle& tween)
{
	if (const auto sequence = LockSequence())
		sequence->Join(tween.Lock());
	return *this;
}

SequenceHandle& SequenceHandle::Insert(float seconds, const TweenHandle& tween)
{
	// Sequence::Insert raises a negative time to 0.
	if (const auto sequence = LockSequence())
		sequence->Insert(seconds, tween.Lock());
	return *this;
}

SequenceHandle& SequenceHandle::AppendInterval(float seconds)
{
	if (const auto sequence = LockSequence())
		sequence->AppendInterval(seconds);
	return *this;
}

SequenceHandle& SequenceHandle::AppendCallback(std::function<void()> callback)
{
	if (const auto sequence = LockSequence())
		sequence->AppendCallback(std::move(callback));
	return *this;
}

SequenceHandle& SequenceHandle::InsertCallback(float seconds, std::function<void()> callback)
{
	if (const auto sequence = LockSequence())
		sequence->InsertCallback(seconds, std::move(callback));
	return *this;
}

}
