#pragma once

namespace engine {
class GameObject;
class Texture;
class Transform;
}

namespace Kestrane::Content::Visuals {

/// A wooden crate that hides an animal, under `parent`, 1.1 m across: "Crate" and a "Lid" pivoting at its back edge.
class BoxLook final {
public:
	static constexpr const char* RootName = "Box";
	static constexpr const char* LidName = "Lid";

	static engine::GameObject& Build(engine::Transform& parent);
};

}
