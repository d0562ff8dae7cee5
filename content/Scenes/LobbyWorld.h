#pragma once
#include "engine/Math.h"

namespace engine {
class Camera;
class Runtime;
}

namespace Kestrane::Content {

/// The lit farm the lobby stands in, seen at a three-quarter angle: a sky that fades to the horizon, hills,
/// trees and bushes around a fenced yard on the grass, a path to its gate, and a marked plot for every piece
/// the quests build, so an empty lobby already looks like a place to build. Returns the main camera, which
/// frames the whole yard between the top bar and the buttons.
engine::Camera& BuildLobbyWorld(engine::Runtime& runtime, int plotCount);

/// The centre of the plot of piece `index` on the yard, world space: three to a row, the first row nearest
/// the camera.
[[nodiscard]] engine::Vector3 LobbyPlotPosition(int index);

}
