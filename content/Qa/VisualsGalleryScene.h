#pragma once

namespace engine {
struct SceneContext;
}

namespace Kestrane::Content {

/// The QA scene of the game's looks: every animal kind in its three coats, buses, waiting places with a lock,
/// a box, a barn, a belt, the saucer with its beam and the lobby pieces, seen from the level's camera angle.
/// Start it with `--scene VisualsGalleryScene`.
inline constexpr const char* VisualsGallerySceneName = "VisualsGalleryScene";

/// Builds the gallery into the loading scene.
void BuildVisualsGalleryScene(engine::SceneContext& scene);

}
