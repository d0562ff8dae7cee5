#pragma once
#include "engine/Event.h"

namespace engine {
class Runtime;
}

namespace Kestrane::Infastructure {

/// The shared countdown: counts seconds down to zero by the engine's frame time, one step per Tick that
/// its owner calls (it runs nowhere else). Optional looping and a random spread of +-offset seconds drawn
/// at every start. The runtime must outlive the timer.
class BetterTimer final {
public:
	/// An idle timer with no duration: it does nothing until Reset.
	explicit BetterTimer(engine::Runtime& runtime);
	/// With playAwake the count runs from here; otherwise the timer is idle until Reset.
	BetterTimer(engine::Runtime& runtime, float time, float offset, bool loop, bool playAwake);

	/// Counts one frame: Updated, then Completed when the count reaches zero, then Playing when looping.
	void Tick();
	void Pause() { _isPaused = true; }
	void UnPause() { _isPaused = false; }
	/// Starts a new count of the duration plus a fresh spread and lifts a pause.
	void Reset();
	/// Adds to the seconds left, then counts this frame at once.
	void AddToCurrentTime(float value);
	/// The duration of the next start.
	void SetTime(float time) { _time = time; }
	void SetLoop(bool isLoop) { _loop = isLoop; }
	void SetOffset(float offset) { _offset = offset; }

	[[nodiscard]] bool IsCompleted() const { return _isCompleted; }
	void SetIsCompleted(bool value) { _isCompleted = value; }
	[[nodiscard]] bool IsPaused() const { return _isPaused; }
	void SetIsPaused(bool value) { _isPaused = value; }
	/// Seconds left.
	[[nodiscard]] float CurrentValue() const { return _currentValue; }
	void SetCurrentValue(float value) { _currentValue = value; }
	/// Seconds left before the last counted tick.
	[[nodiscard]] float PreviousTime() const { return _previousTime; }
	void SetPreviousTime(float value) { _previousTime = value; }
	[[nodiscard]] float MaxValue() const { return _time; }

	engine::Event<> Updated;
	engine::Event<> Completed;
	engine::Event<> Playing;

private:
	[[nodiscard]] float DrawSpread();

	engine::Runtime* _runtime;
	float _offset = 0.0F;
	float _time = 0.0F;
	bool _loop = false;
	bool _playAwake = false;
	bool _isCompleted = true;
	bool _isPaused = false;
	float _currentValue = 0.0F;
	float _previousTime = 0.0F;
};

}
