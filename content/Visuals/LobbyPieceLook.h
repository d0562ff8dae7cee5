#pragma once

namespace engine {
class GameObject;
class Texture;
class Transform;
}

namespace Kestrane::Content::Visuals {

/// The lobby's building pieces, picked by index (wrapping around): a fence, a well, a tree, a windmill, a barn
/// and a haystack, each standing on y = 0 under `parent`.
class LobbyPieceLook final {
public:
	static constexpr int Count = 6;

	static engine::GameObject& Build(engine::Transform& parent, int index);
	/// The name of the piece an index selects ("Fence", "Well", ...).
	[[nodiscard]] static const char* NameOf(int index);
};

}
