#pragma once
#include <string_view>

namespace engine {
class Runtime;
}

namespace Kestrane::Content {

/// The QA scene: a lit set of low-poly primitives, a blob shadow and an overlay with a button and a
/// counter, for screenshots and input scripts. It is never reached from the game's own flow; start it
/// with `--scene RenderTestScene`.
inline constexpr const char* RenderTestSceneName = "RenderTestScene";

/// Registers the QA scenes with the runtime; call after InstallGame, before the first scene loads.
void RegisterQaScenes(engine::Runtime& runtime);

/// Whether a scene is a QA scene. A run that starts in one leaves out the game's project scope: its
/// consent dialog would cover the scene and its state machine would load the game's scenes over it.
[[nodiscard]] bool IsQaScene(std::string_view name);

}
