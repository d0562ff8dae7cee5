#pragma once

namespace engine {
class DiContainer;
}

namespace Kestrane::GameLogic {

/// The level scene's outcome bindings: the level popup facade, the level's one outcome, then the win
/// and lose outcome handlers (after the win and lose conditions, so their steps run in that order).
class LevelOutcomeInstaller final {
public:
	void InstallBindings(engine::DiContainer& container);
};

}
