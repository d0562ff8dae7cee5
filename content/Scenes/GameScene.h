#pragma once
#include <string>

namespace engine {
class Runtime;
}

namespace Kestrane::Content {

inline constexpr const char* GameSceneName = "GameScene";

/// The level scene and the level templates (animals, buses, storage, saucer). The level assets are read
/// once from `assetsDir`/levels; a broken level keeps its slot and is reported at every play.
void RegisterGameScene(engine::Runtime& runtime, const std::string& assetsDir);

}
