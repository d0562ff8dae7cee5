#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Animator;
}

namespace Kestrane::GameLogic {

/// The bubble frame's appearing and disappearing: the triggers "Show" and "Hide".
class BubbleAnimator final : public engine::Component {
public:
	explicit BubbleAnimator(engine::Animator* animator);
	void Show();
	void Hide();

private:
	engine::Ref<engine::Animator> _animator;
	int _showHash;
	int _hideHash;
};

}
