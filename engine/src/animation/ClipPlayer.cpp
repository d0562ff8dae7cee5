/*
 * Plays a single clip without a controller: each late update moves the time on, sends the events
 * passed and writes the pose, then raises OnFinished once a clip that doesn't loop has reached its
 * end. Play, Stop and SetClip raise a generation counter, so a step ends early when one of its
 * event handlers calls them.
 */
#include "engine/animation/ClipPlayer.h"

#include "engine/GameObject.h"
#include "engine/Runtime.h"

namespace engine {

ClipPlayer::ClipPlayer(std::shared_ptr<const AnimationClip> clip, bool playOnEnable)
	: _clip(std::move(clip)), _playOnEnable(playOnEnable)
{
}

void ClipPlayer::SetClip(std::shared_ptr<const AnimationClip> clip)
{
	_clip = std::move(clip);
	_targets.Forget();
	_playing = false;
	++_generation;
}

void ClipPlayer::Play()
{
	++_generation;
	_time = 0.0;
	_fresh = true;
	_playing = _clip != nullptr;
	if (_playing && _awake)
		_clip->ApplyPose(transform(), 0.0F);
}

void ClipPlayer::Stop()
{
	++_generation;
	_playing = false;
}

void ClipPlayer::OnEnable()
{
	if (_playOnEnable)
		Play();
}

void ClipPlayer::OnDisable() { Stop(); }

void ClipPlayer::LateUpdate() { Advance(runtime().time().deltaTime()); }

void ClipPlayer::Advance(float seconds)
{
	if (!_playing || _clip == nullptr)
		return;
	// Keeps the clip and its events alive if a handler calls SetClip.
	const auto clip = _clip;
	const std::uint64_t generation = _generation;
	const double from = _time;
	_time += static_cast<double>(seconds) * _speed;
	const bool includeFrom = _fresh;
	_fresh = false;
	for (const AnimationEvent* event : clip->EventsBetween(from, _time, includeFrom)) {
		DispatchAnimationEvent(gameObject(), event->method);
		if (generation != _generation || !isActiveAndEnabled())
			return;
	}
	clip->ApplyPose(_targets.Find(*clip, transform()), clip->ClipTime(_time));
	if (!clip->loop() && _time >= clip->length()) {
		// Cleared before the event is raised, so a listener can call Play again without having it
		// undone.
		_playing = false;
		OnFinished.Raise();
	}
}

}
