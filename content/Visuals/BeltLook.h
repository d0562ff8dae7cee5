#pragma once
#include <memory>

namespace engine {
class GameObject;
class Texture;
class Transform;
}

namespace Kestrane::Content::Visuals {

/// A straight conveyor belt segment under `parent`, running along +z: side rails, end rollers and the "Belt"
/// strip. The strip wears a chevron texture on its "_DetailMap" whose u runs along the belt, so moving that
/// map's offset in x scrolls the chevrons forwards.
class BeltLook final {
public:
	static constexpr const char* RootName = "Conveyor";
	static constexpr const char* BeltName = "Belt";

	static engine::GameObject& Build(engine::Transform& parent, float length, float width = 1.2F);
	[[nodiscard]] static std::shared_ptr<const engine::Texture> ChevronTexture();
};

}
