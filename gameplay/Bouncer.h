#pragma once
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/tween/SequenceHandle.h"

namespace engine {
class Runtime;
class Transform;
}

namespace Kestrane::GameLogic {

/// The pulsing highlight of an animal that can be chosen: a uniform scale between its largest and smallest
/// value, one cycle every bounceCycleDuration seconds.
class Bouncer final {
public:
	engine::Vector2 bounceMaxMin{1.0F, 0.9F};
	float initScale = 1.0F;
	engine::Transform* transform = nullptr;
	float bounceCycleDuration = 2.0F;

	[[nodiscard]] float halfDuration() const { return bounceCycleDuration * 0.5F; }
	void Play(engine::Runtime& runtime);
	void Stop();
	/// The time the loop itself would need from the current scale to the largest; never negative.
	[[nodiscard]] float CalculateDurationToStartPoint() const;

private:
	void CreateBounceSequence(engine::Runtime& runtime);
	void AdjustLoppSequnce(engine::Runtime& runtime);

	engine::SequenceHandle _loopSequence;
	engine::SequenceHandle _bounceSequence;
	bool _hasBounce = false;
};

}
