#pragma once
#include "engine/Event.h"

namespace Kestrane::GameLogic {

/// The tap target of a scene object (animals and boxes).
class IGOClickHandler {
public:
	virtual ~IGOClickHandler() = default;
	[[nodiscard]] virtual engine::Event<IGOClickHandler&>& OnClicked() = 0;
	virtual void OnClick() = 0;
};

}
