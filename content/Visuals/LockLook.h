#pragma once

namespace engine {
class GameObject;
class Texture;
class Transform;
}

namespace Kestrane::Content::Visuals {

/// A golden padlock standing on a locked place, under `parent`: "Body" with a keyhole and the "Shackle" on top
/// (a pivot at its base, which an unlock animation can lift).
class LockLook final {
public:
	static constexpr const char* RootName = "Lock";
	static constexpr const char* ShackleName = "Shackle";

	static engine::GameObject& Build(engine::Transform& parent);
};

}
