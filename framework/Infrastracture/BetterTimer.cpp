/*
 * Counts a duration down by the engine's frame time whenever its owner calls Tick, and raises
 * events on the way. Reset starts a count and Tick ends it; a looping timer starts the next count
 * inside that same Tick, with a fresh spread.
 */
#include "framework/Infrastracture/BetterTimer.h"

#include "engine/Random.h"
#include "engine/Runtime.h"

namespace Kestrane::Infastructure {

BetterTimer::BetterTimer(engine::Runtime& runtime) : _runtime(&runtime) {}

BetterTimer::BetterTimer(engine::Runtime& runtime, float time, float offset, bool loop, bool playAwake)
	: _runtime(&runtime), _offset(offset), _time(time), _loop(loop), _playAwake(playAwake)
{
	_currentValue = _previousTime = time + DrawSpread();
	if (!playAwake) {
		_isCompleted = true;
		_currentValue = _previousTime = 0.0F;
	} else {
		_isCompleted = false;
	}
}

float BetterTimer::DrawSpread()
{
	return _offset == 0.0F ? 0.0F : _runtime->random().Range(-_offset, _offset);
}

void BetterTimer::Tick()
{
	if (_isCompleted || _isPaused)
		return;
	_previousTime = _currentValue;
	_currentValue -= _runtime->time().deltaTime();
	Updated.Raise();
	if (_currentValue > 0.0F)
		return;
	// Time below zero is dropped: the next count does not start earlier for it.
	_currentValue = 0.0F;
	// Set before Completed is raised, so its subscribers read a finished timer; a loop clears it
	// again before Playing.
	_isCompleted = true;
	Completed.Raise();
	if (_loop) {
		_currentValue = _time + DrawSpread();
		_isCompleted = false;
		Playing.Raise();
	}
}

void BetterTimer::Reset()
{
	_isPaused = false;
	_currentValue = _time + DrawSpread();
	// Playing's subscribers still see the old IsCompleted.
	Playing.Raise();
	_isCompleted = false;
}

void BetterTimer::AddToCurrentTime(float value)
{
	// With 2 seconds left, adding 3 in a frame of 0.5 leaves 4.5.
	_currentValue += value;
	Tick();
}

}
