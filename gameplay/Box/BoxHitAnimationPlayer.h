#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"

namespace Kestrane::GameLogic {

class AnimalFacade;
class BoxAnimator;
class BoxClickHandler;
class BoxCollisionHandler;
class IGOClickHandler;

/// Shakes the box ("Hit") when it is tapped and when an animal runs into it.
class BoxHitAnimationPlayer final : public engine::Component {
public:
	BoxHitAnimationPlayer(BoxAnimator* animator, BoxCollisionHandler* boxCollisionHandler, BoxClickHandler* boxClickHandler);

protected:
	void OnEnable() override;
	void OnDisable() override;

private:
	void OnClickedHandler(IGOClickHandler& clicked);
	void OnCollidedHandler(AnimalFacade& animal);

	engine::Ref<BoxAnimator> _animator;
	engine::Ref<BoxCollisionHandler> _boxCollisionHandler;
	engine::Ref<BoxClickHandler> _boxClickHandler;
};

}
