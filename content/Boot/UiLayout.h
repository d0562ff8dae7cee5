#pragma once
#include "engine/Math.h"

#include <string>

namespace engine {
class GameObject;
class Text;
}

namespace Kestrane::Content {

/// A child of `parent` stretched over the whole of it.
engine::GameObject& AddStretchedChild(engine::GameObject& parent, const std::string& name);
/// A label of `size` at `position` from the parent's centre, in the display face.
engine::Text& AddLabel(engine::GameObject& parent, const std::string& name, const std::string& text,
	engine::Vector2 size, engine::Vector2 position, float fontSize, engine::Color color);

}
