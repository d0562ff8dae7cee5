/*
 * Runs the idle animation from a timer that Awake creates, Update ticks and OnCompleted starts
 * again with a newly drawn length. The timer advances only through Update.
 */
#include "gameplay/Box/BoxIdleAnimationPlayer.h"

#include "gameplay/Box/BoxAnimator.h"

#include "engine/Random.h"
#include "engine/Runtime.h"

namespace Kestrane::GameLogic {

BoxIdleAnimationPlayer::BoxIdleAnimationPlayer(BoxAnimator* animator, float timeToPlay, float offset)
	: _animator(animator), _timeToPlay(timeToPlay), _offset(offset)
{
}

// With timeToPlay 5 and offset 2 the draw lies between 3 and 7 seconds.
float BoxIdleAnimationPlayer::GetRandomTime() { return runtime().random().Range(_timeToPlay - _offset, _timeToPlay + _offset); }

void BoxIdleAnimationPlayer::Awake()
{
	_betterTimer = std::make_unique<Infastructure::BetterTimer>(runtime(), GetRandomTime(), 0.0F, false, true);
	_betterTimer->Completed.Add(this, &BoxIdleAnimationPlayer::OnCompleted);
}

void BoxIdleAnimationPlayer::Update()
{
	if (_betterTimer)
		_betterTimer->Tick();
}

void BoxIdleAnimationPlayer::OnDestroy()
{
	if (_betterTimer)
		_betterTimer->Completed.Remove(this, &BoxIdleAnimationPlayer::OnCompleted);
}

void BoxIdleAnimationPlayer::OnCompleted()
{
	if (BoxAnimator* animator = _animator.Get())
		animator->PlayIdleAnimation();
	// The next wait is drawn at every completion, before the restart, so it differs from the one
	// just finished.
	_betterTimer->SetTime(GetRandomTime());
	_betterTimer->Reset();
}

}
