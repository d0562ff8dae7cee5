#pragma once

namespace engine {
class GameObject;
class Texture;
class Transform;
}

namespace Kestrane::Content::Visuals {

/// The lobby's building pieces, one per quest in the quests' order and picked by index (wrapping around):
/// the mended fence, the apple trees, the barn with its new paint, the hen house, the duck pond, the garden
/// path, the windmill, the hay loft, the scarecrow, the stable, the farm shop and the lanterns. Each stands on
/// y = 0 under `parent`, within a 2.4 m square plot, its front towards +z.
class LobbyPieceLook final {
public:
	static constexpr int Count = 12;

	static engine::GameObject& Build(engine::Transform& parent, int index);
	/// The name of the piece an index selects ("Fence", "AppleTrees", ...).
	[[nodiscard]] static const char* NameOf(int index);
};

}
