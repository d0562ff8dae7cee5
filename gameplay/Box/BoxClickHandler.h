#pragma once
#include "gameplay/IGOClickHandler.h"

#include "engine/Component.h"
#include "engine/Event.h"

namespace Kestrane::GameLogic {

/// The box's tap target, on its "Clickable" collider. A tap on a box only shakes it.
class BoxClickHandler final : public engine::Component, public IGOClickHandler {
public:
	BoxClickHandler() = default;
	[[nodiscard]] engine::Event<IGOClickHandler&>& OnClicked() override { return _onClicked; }
	void OnClick() override;

private:
	engine::Event<IGOClickHandler&> _onClicked;
};

}
