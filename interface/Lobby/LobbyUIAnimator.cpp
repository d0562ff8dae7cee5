/*
 * Slides the lobby interface in and out through one animator bool, whose name is hashed once in
 * the constructor; without a live animator both calls do nothing.
 */
#include "interface/Lobby/LobbyUIAnimator.h"

#include "engine/animation/Animator.h"

namespace Kestrane::GameLogic {

LobbyUIAnimator::LobbyUIAnimator(engine::Animator* uiAnimator) : animator(uiAnimator), _isOpen(engine::AnimatorHash(IsOpenName))
{
}

void LobbyUIAnimator::PlayUICloseAnimation()
{
	if (engine::Animator* live = animator.Get())
		live->SetBool(_isOpen, false);
}

void LobbyUIAnimator::PlayUIShowAnimation()
{
	if (engine::Animator* live = animator.Get())
		live->SetBool(_isOpen, true);
}

}
