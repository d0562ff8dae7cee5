/*
 * Turns Show and Hide into animator triggers, whose hashes are computed once at construction.
 */
#include "gameplay/Bubble/BubbleAnimator.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"

namespace Kestrane::GameLogic {

BubbleAnimator::BubbleAnimator(engine::Animator* animator)
	: _animator(animator), _showHash(engine::AnimatorHash("Show")), _hideHash(engine::AnimatorHash("Hide"))
{
}

void BubbleAnimator::Show()
{
	if (engine::Animator* animator = _animator.Get()) {
		// A hide trigger still pending from earlier could otherwise close the bubble as soon as it
		// opens.
		animator->ResetTrigger(_hideHash);
		animator->SetTrigger(_showHash);
	}
}

void BubbleAnimator::Hide()
{
	if (engine::Animator* animator = _animator.Get())
		animator->SetTrigger(_hideHash);
}

}
