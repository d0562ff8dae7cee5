#pragma once

namespace engine {
struct SceneContext;
}

namespace Kestrane::Content {

/// The QA layout of the level screen, never the player's (next and previous would skip levels for free):
/// next, previous and restart buttons, the promotional progress bar, heart add and spend buttons, and a
/// path distance readout. Call from a QA level scene's builder after the level is built.
void BuildOutcomeQaLayout(engine::SceneContext& scene);

}
