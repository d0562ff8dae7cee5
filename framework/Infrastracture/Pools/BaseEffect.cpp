/*
 * Runs an effect's play time on two timers made in Awake and ticked in Update: one ends the play,
 * the other starts it again after StopFor. The play timer's end and Stop both lead to Complete,
 * which raises Completed before it calls the return action. Play and Stop do nothing until Awake
 * has made the timers.
 */
#include "framework/Infrastracture/Pools/BaseEffect.h"

#include "engine/Runtime.h"
#include "framework/Infrastracture/BetterTimer.h"

#include <limits>

namespace Kestrane::Infastructure {

BaseEffect::BaseEffect(float duration, bool endless) : _duration(duration), _endless(endless) {}

BaseEffect::~BaseEffect() = default;

void BaseEffect::Awake()
{
	_stopTimer = std::make_unique<BetterTimer>(runtime());
	_timer = std::make_unique<BetterTimer>(runtime(), _duration, 0.0F, false, false);
	_timer->Completed.Add([this] { Complete(); });
	if (_endless)
		_timer->SetTime(std::numeric_limits<float>::max());
	_stopTimer->Completed.Add([this] { Play(); });
	OnAwaked();
}

void BaseEffect::Update()
{
	_timer->Tick();
	_stopTimer->Tick();
}

void BaseEffect::Play()
{
	if (!_timer)
		return;
	_stopTimer->Pause();
	_isStopped = false;
	_timer->Reset();
	OnPlayed();
}

void BaseEffect::Stop()
{
	if (!_timer)
		return;
	_stopTimer->Pause();
	_isStopped = true;
	// A stopped play must not complete a second time when its timer would have run out.
	_timer->SetIsCompleted(true);
	OnStopped();
	Complete();
}

void BaseEffect::StopFor(float seconds)
{
	Stop();
	if (!_stopTimer)
		return;
	// The delay is armed after Stop, because Stop pauses this timer.
	_stopTimer->SetTime(seconds);
	_stopTimer->Reset();
}

void BaseEffect::Complete()
{
	Completed.Raise(*this);
	if (_returnAction)
		_returnAction(*this);
}

}
