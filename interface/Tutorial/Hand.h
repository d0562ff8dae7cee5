#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Animator;
class RectTransform;
}

namespace Kestrane::GameLogic {

/// A hand image that glides after the pointer and plays its "Click" animation on each press
/// (for recorded play-throughs; it is not a tutorial hand).
class Hand final : public engine::Component {
public:
	static constexpr const char* ClickTrigger = "Click";

	Hand() = default;
	Hand(engine::RectTransform* hand, engine::Animator* animator);

	/// How fast the hand closes in on the pointer, per second.
	float smoothSpeed = 10.0F;

protected:
	void Update() override;

private:
	engine::Ref<engine::RectTransform> hand;
	engine::Ref<engine::Animator> animator;
};

}
