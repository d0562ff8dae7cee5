#pragma once
#include "engine/Math.h"

#include <string>

namespace engine {
class Runtime;
}

namespace Kestrane::Content {

/// What a scene without its own content shows: a camera over a meadow, the sun, and a label.
void BuildPlaceholderScene(engine::Runtime& runtime, const std::string& label, engine::Color sky);

}
