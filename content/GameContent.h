#pragma once

namespace engine {
class Runtime;
}

namespace Kestrane::Content {

/// Registers every scene, the project installer and every template of the game with the runtime.
/// Call once, before the first scene is loaded.
void InstallGame(engine::Runtime& runtime);

/// The scene the game starts in.
inline constexpr const char* FirstSceneName = "BootstrapScene";

}
