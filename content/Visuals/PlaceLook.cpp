/*
 * Builds the ground pad and supplies the two pictures it can wear. Each picture is computed once
 * from a function of u and v, then shared by every pad, while each pad gets a material of its own.
 */
#include "content/Visuals/PlaceLook.h"

#include "content/Visuals/VisualParts.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/render/MeshLibrary.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>

namespace Kestrane::Content::Visuals {

namespace {

// Distance from the pad's edge, 0 at the rim and 0.5 in the middle.
float EdgeDistance(float u, float v) { return std::min({u, v, 1.0F - u, 1.0F - v}); }

}

engine::GameObject& PlaceLook::Build(engine::Transform& parent)
{
	engine::GameObject& root = VisualParts::AddNode(parent, RootName, {0, 0, 0});
	// Solid makes a new material on each call, so changing the map of one pad leaves the others
	// alone. The centre at 0.05 puts the 0.1 thick pad's underside on the ground.
	VisualParts::AddMesh(root.transform(), PadName, engine::MeshLibrary::RoundedBox({1.2F, 0.1F, 1.2F}, 0.05F),
		VisualParts::Solid(engine::Color::White(), OpenTexture()), {0, 0.05F, 0});
	return root;
}

std::shared_ptr<const engine::Texture> PlaceLook::OpenTexture()
{
	static const std::shared_ptr<const engine::Texture> texture = engine::Texture::Generate(64, 64, [](float u, float v) {
		const float edge = EdgeDistance(u, v);
		const float centre = std::hypot(u - 0.5F, v - 0.5F);
		if (edge < 0.08F)
			return engine::Color::Hex(0xF7E7B5);
		// The ring reaches 0.28 from the centre and the rim begins 0.42 from it, so the two never
		// meet.
		if (centre > 0.22F && centre < 0.28F)
			return engine::Color::Hex(0xE9C77A);
		return engine::Color::Hex(0xFFF6D8);
	});
	return texture;
}

std::shared_ptr<const engine::Texture> PlaceLook::ClosedTexture()
{
	static const std::shared_ptr<const engine::Texture> texture = engine::Texture::Generate(64, 64, [](float u, float v) {
		if (EdgeDistance(u, v) < 0.08F)
			return engine::Color::Hex(0x8A8A8A);
		// Stripes run along the u = v diagonal, six periods per unit. Subtracting the floor keeps
		// the fraction in 0..1 where u < v: u = 0.2, v = 0.4 gives -1.2 - (-2) = 0.8, the lighter
		// grey.
		const float band = (u - v) * 6.0F;
		return band - std::floor(band) < 0.5F ? engine::Color::Hex(0x9C9C9C) : engine::Color::Hex(0xB4B4B4);
	});
	return texture;
}

}
