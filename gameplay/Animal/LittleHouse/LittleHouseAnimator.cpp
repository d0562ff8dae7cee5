/*
 * Swings the house's two doors as one tween sequence and tells listeners when the swing is over.
 * Open and Close each kill the other's sequence before starting their own through ChangeDoorAngel,
 * so an opening and a closing don't pull the doors both ways at once.
 */
#include "gameplay/Animal/LittleHouse/LittleHouseAnimator.h"

#include "engine/Runtime.h"
#include "engine/Transform.h"
#include "engine/TweenManager.h"

namespace Kestrane::GameLogic {

LittleHouseAnimator::LittleHouseAnimator(engine::Transform* door1, engine::Transform* door2, float animationTime)
	: _door1(door1), _door2(door2), _animationTime(animationTime)
{
}

void LittleHouseAnimator::Open()
{
	_close.Kill(false);
	// The callback holds a Ref instead of a bare this, so a sequence that outlives the component
	// raises nothing.
	engine::Ref<LittleHouseAnimator> self(this);
	_open = ChangeDoorAngel(OPEN_ANGEL, [self] {
		if (LittleHouseAnimator* animator = self.Get())
			animator->OnOpened.Raise();
	});
}

void LittleHouseAnimator::Close()
{
	_open.Kill(false);
	engine::Ref<LittleHouseAnimator> self(this);
	_close = ChangeDoorAngel(CLOSE_ANGEL, [self] {
		if (LittleHouseAnimator* animator = self.Get())
			animator->OnClosed.Raise();
	});
}

engine::SequenceHandle LittleHouseAnimator::ChangeDoorAngel(float angel, std::function<void()> action)
{
	engine::TweenManager& tweens = runtime().tweens();
	engine::SequenceHandle sequence = tweens.Sequence();
	if (engine::Transform* door = _door1)
		sequence.Append(tweens.RotateLocal(*door, {0.0F, angel, 0.0F}, _animationTime));
	// Join runs this turn alongside the first door's, and the negated angle mirrors it: 135
	// against -135 when opening.
	if (engine::Transform* door = _door2)
		sequence.Join(tweens.RotateLocal(*door, {0.0F, -angel, 0.0F}, _animationTime));
	sequence.SetTarget(*this);
	sequence.OnComplete(std::move(action));
	return sequence;
}

}
