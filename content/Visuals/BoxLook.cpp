/*
 * Builds a crate standing on y = 0 with a lid on its own pivot node, so that turning the node
 * opens the lid and leaves the crate alone. Both wear one plank texture, which is computed per
 * pixel on first use and then kept.
 */
#include "content/Visuals/BoxLook.h"

#include "content/Visuals/VisualParts.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/render/MeshLibrary.h"
#include "engine/render/Texture.h"

#include <cmath>

namespace Kestrane::Content::Visuals {

namespace {

constexpr float Size = 1.1F;
constexpr float Height = 0.95F;

// Planks with dark seams and a lighter frame around each face.
std::shared_ptr<const engine::Texture> PlankTexture()
{
	static const std::shared_ptr<const engine::Texture> texture = engine::Texture::Generate(64, 64, [](float u, float v) {
		// Distance to the nearest side of the face, 0 at the rim and 0.5 in the middle.
		const float edge = std::min(std::min(u, v), std::min(1.0F - u, 1.0F - v));
		if (edge < 0.1F)
			return engine::Color::Hex(0xB8783A);
		// A diagonal brace from corner to corner, tested before the planks so that it covers their
		// seams.
		if (std::abs(u - v) < 0.06F)
			return engine::Color::Hex(0xB8783A);
		// Four planks across v, the first 8% of each being seam: v = 0.26 gives 1.04, a seam, and
		// v = 0.3 gives 1.2, plain wood.
		const float plank = v * 4.0F;
		return plank - std::floor(plank) < 0.08F ? engine::Color::Hex(0x7A4A22) : engine::Color::Hex(0xDDA35E);
	});
	return texture;
}

}

engine::GameObject& BoxLook::Build(engine::Transform& parent)
{
	using engine::MeshLibrary;
	engine::GameObject& root = VisualParts::AddNode(parent, RootName, {0, 0, 0});
	VisualParts::AddMesh(root.transform(), "Crate", MeshLibrary::Box({Size, Height, Size}),
		VisualParts::Solid(engine::Color::White(), PlankTexture()), {0, Height * 0.5F, 0});
	// The lid's pivot is its back edge on top of the crate, so a turn about x flips it open.
	engine::GameObject& lid = VisualParts::AddNode(root.transform(), LidName, {0, Height, -Size * 0.5F});
	// Moving the board forward by half the crate's size undoes the pivot's offset, so the closed
	// lid is centred and overhangs by 0.04 on each side.
	VisualParts::AddMesh(lid.transform(), "LidBoard", MeshLibrary::Box({Size + 0.08F, 0.1F, Size + 0.08F}),
		VisualParts::Solid(engine::Color::Hex(0xE8B070), PlankTexture()), {0, 0.05F, Size * 0.5F});
	VisualParts::AddShadow(root.transform(), {Size + 0.4F, Size + 0.4F});
	return root;
}

}
