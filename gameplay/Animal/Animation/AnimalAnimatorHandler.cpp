/*
 * Translates calls from game code into triggers and flags on an animal's animator, and passes
 * highlight calls to the bouncer. Animator calls are skipped once the reference yields null, while
 * the bounce works without an animator.
 */
#include "gameplay/Animal/Animation/AnimalAnimatorHandler.h"

#include "engine/Random.h"
#include "engine/Runtime.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"

namespace Kestrane::GameLogic {

// The names are hashed once here and must match the parameters and the state in the animator
// controller.
AnimalAnimatorHandler::AnimalAnimatorHandler(engine::Animator* animator, GameLogic::Bouncer bouncer)
	: _animator(animator), _bouncer(bouncer), _attackHash(engine::AnimatorHash("Attack")),
	  _damageHash(engine::AnimatorHash("Damage")), _isIdleHash(engine::AnimatorHash("IsIdle")),
	  _eatHash(engine::AnimatorHash("Eat")), _jumpHash(engine::AnimatorHash("Jump")),
	  _idleStateHash(engine::AnimatorHash("Idle"))
{
}

void AnimalAnimatorHandler::Start()
{
	// Animals idle out of step with each other.
	if (engine::Animator* animator = _animator.Get())
		animator->Play(_idleStateHash, 0, runtime().random().Range(0.0F, 1.0F));
}

void AnimalAnimatorHandler::PlayAttackAnimation()
{
	if (engine::Animator* animator = _animator.Get()) {
		animator->SetTrigger(_attackHash);
		// Withdraws an eat request still pending, so that it does not play after the attack; the
		// damage animation does the same.
		animator->ResetTrigger(_eatHash);
	}
}

void AnimalAnimatorHandler::PlayDamageAnimtion()
{
	if (engine::Animator* animator = _animator.Get()) {
		animator->SetTrigger(_damageHash);
		animator->ResetTrigger(_eatHash);
	}
}

void AnimalAnimatorHandler::PlayJumpAnimation()
{
	if (engine::Animator* animator = _animator.Get())
		animator->SetTrigger(_jumpHash);
}

void AnimalAnimatorHandler::PlayEatAnimation()
{
	if (engine::Animator* animator = _animator.Get())
		animator->SetTrigger(_eatHash);
}

// A lasting flag, unlike the triggers: it holds until the next call changes it.
void AnimalAnimatorHandler::SetIsIdle(bool isIdle)
{
	if (engine::Animator* animator = _animator.Get())
		animator->SetBool(_isIdleHash, isIdle);
}

void AnimalAnimatorHandler::PlayBounceAnimation() { _bouncer.Play(runtime()); }

void AnimalAnimatorHandler::StopBounceAnimation() { _bouncer.Stop(); }

}
