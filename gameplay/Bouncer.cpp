/*
 * Pulses a transform's scale with two tween sequences: an optional lead-in up to the largest
 * scale, then an endless loop between largest and smallest. The x scale stands for all axes when
 * the start is measured.
 */
#include "gameplay/Bouncer.h"

#include "engine/Runtime.h"
#include "engine/Transform.h"
#include "engine/TweenManager.h"

#include <algorithm>
#include <cmath>

namespace Kestrane::GameLogic {

void Bouncer::Play(engine::Runtime& runtime)
{
	// Ends any earlier run first, so that two sequences never drive the same scale.
	_loopSequence.Kill();
	_bounceSequence.Kill();
	CreateBounceSequence(runtime);
}

float Bouncer::CalculateDurationToStartPoint() const
{
	const float max = bounceMaxMin.x;
	const float min = bounceMaxMin.y;
	const float span = max - min;
	if (transform == nullptr || !std::isfinite(span) || std::abs(span) <= 1e-6F)
		return 0.0F;
	// Keeps the lead-in at the loop's own speed: from scale 0.95 with limits 1.0 and 0.9 and a
	// half cycle of 1 second, it takes 0.05 * 1 / 0.1 = 0.5 seconds.
	const float duration = (max - transform->localScale().x) * halfDuration() / span;
	return std::isfinite(duration) ? std::max(0.0F, duration) : 0.0F;
}

void Bouncer::CreateBounceSequence(engine::Runtime& runtime)
{
	if (transform == nullptr)
		return;
	const float max = bounceMaxMin.x;
	// Within 0.01 of the largest scale the lead-in is left out and the loop stands alone.
	_hasBounce = std::abs(transform->localScale().x - max) > 0.01F;
	if (_hasBounce) {
		_bounceSequence = runtime.tweens().Sequence();
		_bounceSequence.Append(
			runtime.tweens().Scale(*transform, max, CalculateDurationToStartPoint()).SetEase(engine::Ease::Linear));
	}
	_loopSequence = runtime.tweens().Sequence();
	AdjustLoppSequnce(runtime);
	if (_hasBounce)
		_bounceSequence.Append(_loopSequence);
}

void Bouncer::AdjustLoppSequnce(engine::Runtime& runtime)
{
	const float half = std::max(0.0F, halfDuration());
	_loopSequence.Append(runtime.tweens().Scale(*transform, bounceMaxMin.y, half).SetEase(engine::Ease::Linear));
	_loopSequence.Append(runtime.tweens().Scale(*transform, bounceMaxMin.x, half).SetEase(engine::Ease::Linear));
	_loopSequence.SetLoops(-1, engine::LoopType::Yoyo);
}

void Bouncer::Stop()
{
	// Both are killed before the scale is reset, otherwise a running tween could overwrite it.
	_bounceSequence.Kill();
	_loopSequence.Kill();
	if (transform != nullptr)
		transform->SetLocalScale({initScale, initScale, initScale});
}

}
