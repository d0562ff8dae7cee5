/*
 * Gives callers chained control over a tween they do not own. Methods lock the weak pointer first
 * and quietly do nothing once the tween is gone; the local strong pointer keeps it alive while
 * they work. Timing settings also pass CanRetime, while ease, target and callbacks can change at
 * any time.
 */
#include "engine/tween/TweenHandle.h"

#include "engine/Log.h"

#include <string>

namespace engine {

namespace {
// A parent sequence reads the child's full duration when it is added, so a later change of delay
// or loops would leave the parent's length and the child out of step. A missing tween gives false
// without a message.
bool CanRetime(const std::shared_ptr<Tween>& tween, const char* setting)
{
	if (tween == nullptr)
		return false;
	if (tween->started || tween->nested) {
		Log::Error(std::string("Tween: ") + setting +
			" ignored, timing must be set before the tween starts or is put into a sequence");
		return false;
	}
	return true;
}
}

bool TweenHandle::IsActive() const
{
	const auto tween = _tween.lock();
	return tween != nullptr && !tween->killed && !tween->IsTargetGone();
}

bool TweenHandle::IsPlaying() const
{
	const auto tween = _tween.lock();
	// IsActive comes first because it rules out a null tween. The pause flag is read from the
	// outermost parent, so a nested tween follows its sequence.
	return IsActive() && tween->started && !tween->Root()->paused;
}

float TweenHandle::Elapsed() const
{
	const auto tween = _tween.lock();
	return tween != nullptr && !tween->killed ? static_cast<float>(tween->elapsed) : 0.0F;
}

void TweenHandle::Kill(bool complete)
{
	if (const auto tween = _tween.lock())
		tween->Kill(complete);
}

void TweenHandle::Pause()
{
	if (const auto tween = _tween.lock())
		tween->paused = true;
}

void TweenHandle::Play()
{
	if (const auto tween = _tween.lock())
		tween->paused = false;
}

TweenHandle& TweenHandle::SetEase(Ease ease)
{
	if (const auto tween = _tween.lock()) {
		tween->ease = ease;
		// Eased prefers a custom curve, so an old one would hide the new ease.
		tween->customEase = nullptr;
	}
	return *this;
}

TweenHandle& TweenHandle::SetEase(std::function<float(float)> curve)
{
	// An empty function returns the tween to its enum ease.
	if (const auto tween = _tween.lock())
		tween->customEase = std::move(curve);
	return *this;
}

TweenHandle& TweenHandle::SetDelay(float seconds)
{
	if (const auto tween = _tween.lock(); CanRetime(tween, "SetDelay"))
		tween->delay = seconds < 0.0F ? 0.0F : seconds;
	return *this;
}

TweenHandle& TweenHandle::SetLoops(int count, LoopType type)
{
	if (const auto tween = _tween.lock(); CanRetime(tween, "SetLoops")) {
		// 0 becomes 1, and any negative count becomes -1, which means endless: -3 is stored as -1.
		tween->loops = count == 0 ? 1 : count < 0 ? -1 : count;
		tween->loopType = type;
	}
	return *this;
}

TweenHandle& TweenHandle::SetTarget(const Object& owner)
{
	if (const auto tween = _tween.lock()) {
		tween->target.id = &owner;
		tween->target.owner = Ref<Object>(const_cast<Object*>(&owner));
		// From here on Sequence::ownerState answers from this target and no longer asks the
		// children.
		tween->target.hasOwner = true;
	}
	return *this;
}

TweenHandle& TweenHandle::OnStart(std::function<void()> callback)
{
	// One callback is held per event, so a second call replaces the first.
	if (const auto tween = _tween.lock())
		tween->onStart = std::move(callback);
	return *this;
}

TweenHandle& TweenHandle::OnUpdate(std::function<void()> callback)
{
	if (const auto tween = _tween.lock())
		tween->onUpdate = std::move(callback);
	return *this;
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> callback)
{
	if (const auto tween = _tween.lock())
		tween->onComplete = std::move(callback);
	return *this;
}

TweenHandle& TweenHandle::OnKill(std::function<void()> callback)
{
	if (const auto tween = _tween.lock())
		tween->onKill = std::move(callback);
	return *this;
}

}
