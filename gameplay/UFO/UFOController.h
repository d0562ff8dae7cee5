#pragma once
#include "gameplay/UFO/IUFOController.h"

#include "engine/Component.h"

namespace Kestrane::GameLogic {

/// The flying saucer. It waits at its start point above the level until a booster calls it.
class UFOController : public engine::Component, public IUFOController {
public:
	UFOController() = default;
	[[nodiscard]] bool IsBusy() const override { return false; }
};

}
