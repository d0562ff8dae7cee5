#pragma once

namespace engine {
class DiContainer;
}

namespace Kestrane::GameLogic {

/// Binds the win and lose conditions; the outcome handlers join them from the interface's installer.
class LevelStateLogicBootstraper final {
public:
	void InstallBindings(engine::DiContainer& container);
};

}
