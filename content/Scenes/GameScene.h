#pragma once

namespace engine {
class Runtime;
}

namespace Kestrane::Content {

inline constexpr const char* GameSceneName = "GameScene";

/// The level scene. Its level content is built by the level scene's own entry; until then it is a placeholder.
void RegisterGameScene(engine::Runtime& runtime);

}
