#pragma once
#include <string>

namespace engine {
class Runtime;
}

namespace Kestrane::Content {

inline constexpr const char* GameSceneName = "GameScene";
/// The level scene with the QA tools on every animal (the free-way test on each tap, a teleport point).
inline constexpr const char* LevelQaSceneName = "LevelQaScene";

/// The level scene and the level templates (animals, buses, storage, saucer). The level assets are read
/// once from `assetsDir`/levels; a broken level keeps its slot and is reported at every play. With
/// `levelQaTools` the game's level scene is the QA one, wherever the game flow loads it from.
void RegisterGameScene(engine::Runtime& runtime, const std::string& assetsDir, bool levelQaTools = false);

}
