#pragma once
#include <cstdint>

namespace engine {

/// Frame timing. All values in seconds unless named otherwise.
class Time final {
public:
	/// The fixed step inside physics callbacks, the frame time elsewhere.
	[[nodiscard]] float deltaTime() const { return _inFixedStep ? _fixedDeltaTime : _deltaTime; }
	[[nodiscard]] float unscaledDeltaTime() const { return _deltaTime; }
	[[nodiscard]] float fixedDeltaTime() const { return _fixedDeltaTime; }
	/// Seconds since the runtime started, advanced once per frame.
	[[nodiscard]] double time() const { return _time; }
	[[nodiscard]] std::int64_t frameCount() const { return _frameCount; }
	[[nodiscard]] bool inFixedStep() const { return _inFixedStep; }
	/// Frames a second the windowed loop aims for; -1 means as fast as possible. The headless loop ignores it.
	[[nodiscard]] int targetFrameRate() const { return _targetFrameRate; }
	void SetTargetFrameRate(int framesPerSecond) { _targetFrameRate = framesPerSecond; }
	void SetFixedDeltaTime(float seconds) { _fixedDeltaTime = seconds; }
	/// Most physics steps one frame may run (so a long frame does not spiral).
	[[nodiscard]] int maxStepsPerFrame() const { return _maxStepsPerFrame; }
	void SetMaxStepsPerFrame(int steps) { _maxStepsPerFrame = steps; }
	/// Test mode: exactly one physics step every frame, whatever the frame time.
	[[nodiscard]] bool oneStepPerFrame() const { return _oneStepPerFrame; }
	void SetOneStepPerFrame(bool enabled) { _oneStepPerFrame = enabled; }

private:
	friend class Runtime;
	float _deltaTime = 0.0F;
	float _fixedDeltaTime = 0.02F;
	double _time = 0.0;
	double _fixedAccumulator = 0.0;
	std::int64_t _frameCount = 0;
	int _targetFrameRate = -1;
	int _maxStepsPerFrame = 8;
	bool _inFixedStep = false;
	bool _oneStepPerFrame = false;
};

}
