#pragma once

namespace engine {
class GameObject;
class Runtime;
}

namespace Kestrane::Content {

/// The booster bar under the level: step back, extra place and the flying saucer, opening at levels 2, 3
/// and 4, with the controller that ties them and the one-time announcement of each newly opened booster.
/// It has its own overlay canvas; returns the canvas object.
engine::GameObject& BuildBoosterBar(engine::Runtime& runtime);

}
