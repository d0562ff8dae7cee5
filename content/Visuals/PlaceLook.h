#pragma once
#include <memory>

namespace engine {
class GameObject;
class Texture;
class Transform;
}

namespace Kestrane::Content::Visuals {

/// A waiting place: a rounded pad on the ground, about 1.2 m square, under `parent`. Its "Pad" node draws the
/// open look; a locked place swaps the pad's albedo map to `ClosedTexture` (and back to `OpenTexture`).
class PlaceLook final {
public:
	static constexpr const char* RootName = "Place";
	static constexpr const char* PadName = "Pad";

	static engine::GameObject& Build(engine::Transform& parent);
	/// The open pad: a light rim around a soft centre with a marked spot where the animal stands.
	[[nodiscard]] static std::shared_ptr<const engine::Texture> OpenTexture();
	/// The locked pad: a grey slab with hatching.
	[[nodiscard]] static std::shared_ptr<const engine::Texture> ClosedTexture();
};

}
