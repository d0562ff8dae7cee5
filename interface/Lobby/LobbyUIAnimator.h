#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Animator;
}

namespace Kestrane::GameLogic {

/// Moves the lobby's interface away while a piece is being built and back afterwards.
class LobbyUIAnimator final : public engine::Component {
public:
	LobbyUIAnimator() = default;
	explicit LobbyUIAnimator(engine::Animator* animator);

	void PlayUICloseAnimation();
	void PlayUIShowAnimation();

	static constexpr const char* IsOpenName = "IsOpen";

private:
	engine::Ref<engine::Animator> animator;
	int _isOpen = 0;
};

}
