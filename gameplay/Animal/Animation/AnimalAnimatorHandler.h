/*
 * Declares the component through which other animal parts play model animations without knowing
 * the controller's parameter names.
 */
#pragma once
#include "gameplay/Bouncer.h"

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Animator;
}

namespace Kestrane::GameLogic {

/// The one entry to an animal model's animation controller, and its bounce highlight.
class AnimalAnimatorHandler final : public engine::Component {
public:
	AnimalAnimatorHandler(engine::Animator* animator, GameLogic::Bouncer bouncer);

	void PlayAttackAnimation();
	void PlayDamageAnimtion();
	void PlayJumpAnimation();
	void PlayEatAnimation();
	void SetIsIdle(bool isIdle);
	void PlayBounceAnimation();
	void StopBounceAnimation();
	// Hands out the stored bouncer itself, so changes made through it affect later bounces.
	[[nodiscard]] GameLogic::Bouncer& bouncer() { return _bouncer; }
	[[nodiscard]] engine::Animator* animator() const { return _animator.Get(); }

protected:
	void Start() override;

private:
	// Held as a Ref and fetched anew for each call, with a null test every time.
	engine::Ref<engine::Animator> _animator;
	GameLogic::Bouncer _bouncer;
	// Set in the constructor and not changed afterwards.
	int _attackHash;
	int _damageHash;
	int _isIdleHash;
	int _eatHash;
	int _jumpHash;
	int _idleStateHash;
};

}
