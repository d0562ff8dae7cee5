/*
 * Moves the hand image a share of the remaining distance each frame and triggers its animation on
 * presses, as long as the image exists.
 */
#include "interface/Tutorial/Hand.h"

#include "engine/Input.h"
#include "engine/Runtime.h"
#include "engine/Time.h"
#include "engine/animation/Animator.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace Kestrane::GameLogic {

Hand::Hand(engine::RectTransform* handRect, engine::Animator* handAnimator) : hand(handRect), animator(handAnimator) {}

void Hand::Update()
{
	engine::RectTransform* rect = hand.Get();
	if (rect == nullptr)
		return;
	// The clamp keeps a long frame from overshooting: at speed 10, 0.02 s covers 0.2 of the gap,
	// while 0.25 s gives 2.5, cut to 1.
	const float t = std::clamp(smoothSpeed * runtime().time().deltaTime(), 0.0F, 1.0F);
	const engine::Vector2 position = rect->screenPosition();
	const engine::Vector2 pointer = runtime().input().pointerPosition();
	rect->SetScreenPosition(position + (pointer - position) * t);
	if (runtime().input().pointerPressedThisFrame())
		if (engine::Animator* clicks = animator.Get())
			clicks->SetTrigger(ClickTrigger);
}

}
