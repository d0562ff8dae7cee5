/*
 * Connects two inputs of a box, a tap and the touch of an animal, to the same hit animation. Both
 * handlers are subscribed while the component is enabled and removed when it is disabled, so a
 * disabled one plays nothing. Each collaborator is fetched from its Ref and tested at every use,
 * so a missing one only drops its own part.
 */
#include "gameplay/Box/BoxHitAnimationPlayer.h"

#include "gameplay/Box/BoxAnimator.h"
#include "gameplay/Box/BoxClickHandler.h"
#include "gameplay/Box/BoxCollisionHandler.h"

namespace Kestrane::GameLogic {

BoxHitAnimationPlayer::BoxHitAnimationPlayer(
	BoxAnimator* animator, BoxCollisionHandler* boxCollisionHandler, BoxClickHandler* boxClickHandler)
	: _animator(animator), _boxCollisionHandler(boxCollisionHandler), _boxClickHandler(boxClickHandler)
{
}

void BoxHitAnimationPlayer::OnEnable()
{
	if (BoxClickHandler* click = _boxClickHandler.Get())
		click->OnClicked().Add(this, &BoxHitAnimationPlayer::OnClickedHandler);
	if (BoxCollisionHandler* collision = _boxCollisionHandler.Get())
		collision->OnCollided.Add(this, &BoxHitAnimationPlayer::OnCollidedHandler);
}

// Removes the same object and method pairs that OnEnable added; otherwise the next enable would
// add them again and one tap would trigger the animation twice.
void BoxHitAnimationPlayer::OnDisable()
{
	if (BoxClickHandler* click = _boxClickHandler.Get())
		click->OnClicked().Remove(this, &BoxHitAnimationPlayer::OnClickedHandler);
	if (BoxCollisionHandler* collision = _boxCollisionHandler.Get())
		collision->OnCollided.Remove(this, &BoxHitAnimationPlayer::OnCollidedHandler);
}

void BoxHitAnimationPlayer::OnClickedHandler(IGOClickHandler& clicked)
{
	(void)clicked;
	if (BoxAnimator* animator = _animator.Get())
		animator->PlayHitAnimation();
}

void BoxHitAnimationPlayer::OnCollidedHandler(AnimalFacade& animal)
{
	(void)animal;
	if (BoxAnimator* animator = _animator.Get())
		animator->PlayHitAnimation();
}

}
