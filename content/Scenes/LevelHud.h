#pragma once

namespace engine {
struct SceneContext;
}

namespace Kestrane::Content {

/// The level scene's outcome and HUD: binds the level popup facade, the level's one outcome and the win
/// and lose outcome handlers, and builds the HUD canvas (level number, coins, settings, the way out) and
/// the win celebration. Call from the level scene's builder after its camera is made and after the win
/// and lose conditions are bound, so the handlers' steps run after theirs.
void BuildLevelHud(engine::SceneContext& scene);

}
