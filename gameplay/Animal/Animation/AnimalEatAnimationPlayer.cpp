/*
 * Plays the eat animation each time a timer completes. Start builds the timer and subscribes to
 * it, Update ticks it, and OnDestroy unsubscribes.
 */
#include "gameplay/Animal/Animation/AnimalEatAnimationPlayer.h"

#include "gameplay/Animal/Animation/AnimalAnimatorHandler.h"
#include "framework/Infrastracture/BetterTimer.h"

namespace Kestrane::GameLogic {

AnimalEatAnimationPlayer::AnimalEatAnimationPlayer(AnimalAnimatorHandler* animator, float timeToChangeAnimation, float offset)
	: _animator(animator), _timeToChangeAnimation(timeToChangeAnimation), _offset(offset)
{
}

// Defaulted here because the unique_ptr needs the full BetterTimer type to delete it, and the
// header only declares it.
AnimalEatAnimationPlayer::~AnimalEatAnimationPlayer() = default;

void AnimalEatAnimationPlayer::Start()
{
	_betterTimer = std::make_unique<Infastructure::BetterTimer>(runtime(), _timeToChangeAnimation, _offset, true, true);
	_betterTimer->Completed.Add(this, &AnimalEatAnimationPlayer::OnCompleted);
}

void AnimalEatAnimationPlayer::Update()
{
	// The timer is null until Start has run, and OnDestroy makes the same check.
	if (_betterTimer)
		_betterTimer->Tick();
}

void AnimalEatAnimationPlayer::OnDestroy()
{
	if (_betterTimer)
		_betterTimer->Completed.Remove(this, &AnimalEatAnimationPlayer::OnCompleted);
}

void AnimalEatAnimationPlayer::OnCompleted()
{
	if (_animator != nullptr)
		_animator->PlayEatAnimation();
}

}
