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

/// The QA scene of draw order: a popup on a camera-space canvas over the render test's props, a magenta
/// burst in front of the popup (drawn over it), a yellow one behind it (hidden by it), another yellow one
/// beside it (seen), and an orange overlay bar with text across the burst (drawn over everything).
/// Start it with `--scene CameraCanvasTestScene`.
inline constexpr const char* CameraCanvasTestSceneName = "CameraCanvasTestScene";

/// The QA scene of nothing: the camera's clear colour in an empty window, the baseline the frame-time
/// benchmark compares the lobby with. Start it with `--scene EmptyTestScene`.
inline constexpr const char* EmptyTestSceneName = "EmptyTestScene";

/// Registers the QA scenes with the runtime; call after InstallGame, before the first scene loads.
void RegisterQaScenes(engine::Runtime& runtime);

/// Whether a scene is a QA scene. A run that starts in one leaves out the game's project scope: its
/// consent dialog would cover the scene and its state machine would load the game's scenes over it.
[[nodiscard]] bool IsQaScene(std::string_view name);

}
