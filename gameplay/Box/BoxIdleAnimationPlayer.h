#pragma once
#include "framework/Infrastracture/BetterTimer.h"

#include "engine/Component.h"
#include "engine/Ref.h"

#include <memory>

namespace Kestrane::GameLogic {

class BoxAnimator;

/// Plays the box's idle wiggle every timeToPlay +- offset seconds, a fresh draw each time, so boxes side by
/// side never idle in step.
class BoxIdleAnimationPlayer final : public engine::Component {
public:
	BoxIdleAnimationPlayer(BoxAnimator* animator, float timeToPlay, float offset);

	/// A uniform draw from [timeToPlay - offset, timeToPlay + offset].
	[[nodiscard]] float GetRandomTime();
	[[nodiscard]] float timeToPlay() const { return _timeToPlay; }
	[[nodiscard]] float offset() const { return _offset; }

protected:
	void Awake() override;
	void Update() override;
	void OnDestroy() override;

private:
	void OnCompleted();

	engine::Ref<BoxAnimator> _animator;
	float _timeToPlay;
	float _offset;
	std::unique_ptr<Infastructure::BetterTimer> _betterTimer;
};

}
