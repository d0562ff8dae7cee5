#pragma once
#include "engine/Component.h"

namespace engine {
class Transform;
}

namespace Kestrane::GameLogic {

/// A QA tool: moves its object onto a chosen point. Nothing in the game calls it.
class TeleportToTestPoint final : public engine::Component {
public:
	explicit TeleportToTestPoint(engine::Transform* point) : _transform(point) {}
	void Teleport();

private:
	engine::Transform* _transform;
};

}
