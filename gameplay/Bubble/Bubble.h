#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"

#include <memory>

namespace engine {
class MeshRenderer;
class Texture;
}

namespace Kestrane::GameLogic {

class BubbleAnimator;

/// A speech bubble: an icon inside a frame that pops up on Show and goes on Hide.
class Bubble : public engine::Component {
public:
	Bubble(engine::MeshRenderer* icon, BubbleAnimator* bubble);

	/// The icon's picture; null leaves an empty frame.
	void SetSprite(std::shared_ptr<const engine::Texture> sprite);
	[[nodiscard]] const std::shared_ptr<const engine::Texture>& sprite() const { return _sprite; }
	/// Shows the frame; with `hideAfter` it is told to hide again one frame later (its animation keeps it
	/// readable for a moment).
	void Show(bool hideAfter);
	void Hide();

protected:
	[[nodiscard]] BubbleAnimator* bubble() const { return _bubble; }

private:
	engine::Ref<engine::MeshRenderer> _icon;
	BubbleAnimator* _bubble;
	std::shared_ptr<const engine::Texture> _sprite;
};

}
