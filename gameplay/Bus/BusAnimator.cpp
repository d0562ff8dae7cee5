/*
 * Passes the bus's state to its animator: lasting flags for moving and opened, one-shot triggers
 * for start and stop. In the other direction, ReceiveAnimationEvent turns named animation events
 * into calls to the door methods.
 */
#include "gameplay/Bus/BusAnimator.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"

namespace Kestrane::GameLogic {

BusAnimator::BusAnimator(engine::Animator* animator)
	: _animator(animator), _isMovingHash(engine::AnimatorHash("IsMoving")), _isOpenedHash(engine::AnimatorHash("IsOpened")),
	  _startHash(engine::AnimatorHash("Start")), _stopHash(engine::AnimatorHash("Stop"))
{
}

void BusAnimator::SetIsMoving(bool isMoving)
{
	if (engine::Animator* animator = _animator.Get())
		animator->SetBool(_isMovingHash, isMoving);
}

void BusAnimator::SetIsOpened(bool isOpened)
{
	if (engine::Animator* animator = _animator.Get())
		animator->SetBool(_isOpenedHash, isOpened);
}

void BusAnimator::PlayStart()
{
	if (engine::Animator* animator = _animator.Get())
		animator->SetTrigger(_startHash);
}

void BusAnimator::PlayStop()
{
	if (engine::Animator* animator = _animator.Get()) {
		animator->SetTrigger(_stopHash);
		// A start trigger that has not been used yet would otherwise remain set and could start
		// the bus animation again after the stop.
		animator->ResetTrigger(_startHash);
	}
}

// Names must match exactly, including case; false tells the caller that the event was not handled
// here.
bool BusAnimator::ReceiveAnimationEvent(std::string_view method)
{
	if (method == "InvokeAnimationEventOnDoorOpened") {
		InvokeAnimationEventOnDoorOpened();
		return true;
	}
	if (method == "InvokeAnimationEventOnDoorClosed") {
		InvokeAnimationEventOnDoorClosed();
		return true;
	}
	return false;
}

}
