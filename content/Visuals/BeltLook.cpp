/*
 * Builds a conveyor segment as a plain frame with a textured strip laid over it. Build clamps the
 * size, merges rails, bed and rollers into one mesh, then adds the strip as a separate mesh with
 * its own material, so the chevrons can scroll while the frame stays still. The chevron texture is
 * made once and shared between belts.
 */
#include "content/Visuals/BeltLook.h"

#include "content/Visuals/VisualParts.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshLibrary.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>

namespace Kestrane::Content::Visuals {

namespace {

using engine::Color;
using engine::MeshLibrary;

constexpr float BeltHeight = 0.14F;

// The top of the belt as one quad whose u runs along the belt, one texture repeat per belt width.
std::shared_ptr<engine::Mesh> StripMesh(float length, float width)
{
	auto mesh = std::make_shared<engine::Mesh>();
	const float x = width * 0.5F;
	const float z = length * 0.5F;
	const float repeats = length / width;
	// u runs from 0 to length / width along z, so a chevron keeps its shape on any belt: 3.6 by
	// 1.2 gives three repeats.
	mesh->AddPolygon({{-x, 0, -z}, {-x, 0, z}, {x, 0, z}, {x, 0, -z}}, {{0, 0}, {repeats, 0}, {repeats, 1}, {0, 1}},
		Color::White());
	return mesh;
}

}

engine::GameObject& BeltLook::Build(engine::Transform& parent, float length, float width)
{
	// Without this floor a zero width would divide by zero in StripMesh.
	length = std::max(length, 0.1F);
	width = std::max(width, 0.1F);
	engine::GameObject& root = VisualParts::AddNode(parent, RootName, {0, 0, 0});
	const Color frame = Color::Hex(0x5C6470);
	// Half the 0.12 rail thickness is added, so the rail's inner face meets the belt's edge: width
	// 1.2 puts the centre at 0.66.
	const float railX = width * 0.5F + 0.06F;
	// The bed's top ends at 0.135, just under the strip at 0.14, so the two surfaces don't flicker
	// through each other.
	VisualParts::AddMerged(root.transform(), "Frame",
		{VisualParts::Part(MeshLibrary::Box({0.12F, 0.24F, length}), {railX, 0.12F, 0}, frame),
			VisualParts::Part(MeshLibrary::Box({0.12F, 0.24F, length}), {-railX, 0.12F, 0}, frame),
			VisualParts::Part(MeshLibrary::Box({width, BeltHeight - 0.01F, length}), {0, BeltHeight * 0.5F, 0},
				Color::Hex(0x2C2F36)),
			VisualParts::Part(MeshLibrary::Cylinder(0.08F, width, 10), {0, 0.08F, length * 0.5F}, Color::Hex(0xE0B030),
				{0, 0, 90}),
			VisualParts::Part(MeshLibrary::Cylinder(0.08F, width, 10), {0, 0.08F, -length * 0.5F}, Color::Hex(0xE0B030),
				{0, 0, 90})});
	// A new material per belt lets one belt's offset move without moving the others.
	auto material = std::make_shared<engine::Material>(Color::White());
	material->SetTexture(engine::Material::DetailMap, ChevronTexture());
	VisualParts::AddMesh(root.transform(), BeltName, StripMesh(length, width), std::move(material), {0, BeltHeight, 0});
	return root;
}

std::shared_ptr<const engine::Texture> BeltLook::ChevronTexture()
{
	static const std::shared_ptr<const engine::Texture> texture = engine::Texture::Generate(64, 64, [](float u, float v) {
		// The stripe lags by up to 0.4 at both sides, which bends it into a chevron pointing along
		// +u. Only the fraction counts, so the pattern joins up at u = 0 and 1. At u = 0.8 the
		// middle gives 0.8, dark, and the edge gives 1.2, so 0.2, light.
		const float stripe = u + std::abs(v - 0.5F) * 0.8F;
		return stripe - std::floor(stripe) < 0.3F ? Color::Hex(0x8A93A3) : Color::Hex(0x3A3F48);
	});
	return texture;
}

}
