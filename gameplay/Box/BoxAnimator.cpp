/*
 * Turns play requests into animator triggers and turns the clip's animation event back into a
 * particle burst and OnDsiappearenced. Trigger names are hashed once, in the constructor. The
 * animator and the effect are weak handles, looked up at each use, so a missing one is skipped.
 */
#include "gameplay/Box/BoxAnimator.h"

#include "framework/Infrastracture/Pools/ParticleEffect.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/render/ParticleSystem.h"

namespace Kestrane::GameLogic {

BoxAnimator::BoxAnimator(engine::Animator* animator, Infastructure::ParticleEffect* particleEffect)
	: _animator(animator),
	  _particleEffect(particleEffect),
	  _idleHash(engine::AnimatorHash("Idle")),
	  _hitHash(engine::AnimatorHash("Hit")),
	  _disappearanceHash(engine::AnimatorHash("Disappearance"))
{
}

void BoxAnimator::PlayIdleAnimation()
{
	if (engine::Animator* animator = _animator.Get())
		animator->SetTrigger(_idleHash);
}

void BoxAnimator::PlayHitAnimation()
{
	if (engine::Animator* animator = _animator.Get())
		animator->SetTrigger(_hitHash);
}

void BoxAnimator::PlayDisappearanceAnimation()
{
	engine::Animator* animator = _animator.Get();
	if (animator == nullptr)
		return;
	// Clears hit and idle requests still pending, so that neither competes with the disappearance.
	animator->ResetTrigger(_hitHash);
	animator->ResetTrigger(_idleHash);
	animator->SetTrigger(_disappearanceHash);
}

void BoxAnimator::InvokeDisapearenceEvent()
{
	if (Infastructure::ParticleEffect* effect = _particleEffect.Get())
		effect->Play();
	// Raised with or without an effect, so listeners do not depend on the particles.
	OnDsiappearenced.Raise();
}

bool BoxAnimator::ReceiveAnimationEvent(std::string_view method)
{
	// Other event names are reported as not handled.
	if (method != DisappearanceEventName)
		return false;
	InvokeDisapearenceEvent();
	return true;
}

}
