#pragma once

namespace engine {
class MeshRenderer;
class Transform;
}

namespace Kestrane::GameLogic {
class BubbleAnimator;
}

namespace Kestrane::Content {

/// A speech bubble under `parent`: a node "Bubble" that faces the camera, pops up on "Show", stays
/// readable for about a second and shrinks away on "Hide"; its "Icon" quad shows the picture.
struct BubbleLook {
	engine::Transform* root = nullptr;
	engine::MeshRenderer* icon = nullptr;
	GameLogic::BubbleAnimator* animator = nullptr;

	static BubbleLook Build(engine::Transform& parent, float size);
};

}
