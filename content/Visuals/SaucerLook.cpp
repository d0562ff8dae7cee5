/*
 * Assembles the saucer from one merged hull mesh and a separate beam. The beam has its own node
 * because it needs a see-through material and is switched on and off while the hull stays visible.
 */
#include "content/Visuals/SaucerLook.h"

#include "content/Visuals/VisualParts.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Transform.h"
#include "engine/render/MeshLibrary.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Kestrane::Content::Visuals {

namespace {

using engine::Color;
using engine::MeshLibrary;

// Keep this even: the colours alternate by index, so an odd count would put two yellow lights side
// by side where the ring closes.
constexpr int LightCount = 8;

std::vector<engine::MeshPart> HullParts()
{
	std::vector<engine::MeshPart> parts{
		VisualParts::Part(MeshLibrary::Sphere(0.95F, 16, 8), {0, 0, 0}, Color::Hex(0xC8CED8), {0, 0, 0}, {1, 0.24F, 1}),
		VisualParts::Part(MeshLibrary::Cylinder(1.0F, 0.06F, 20), {0, 0, 0}, Color::Hex(0x6A7280)),
		VisualParts::Part(MeshLibrary::Cylinder(0.35F, 0.12F, 12), {0, -0.2F, 0}, Color::Hex(0x8A92A0)),
		VisualParts::Part(MeshLibrary::Sphere(0.42F, 14, 7), {0, 0.16F, 0}, Color::Hex(0x8FE3F0), {0, 0, 0}, {1, 0.85F, 1}),
	};
	for (int i = 0; i < LightCount; ++i) {
		// Eight lights are 45 degrees apart; light 2, at 90 degrees, lands at x = 0, z = 0.78.
		const float angle = static_cast<float>(i) * 2.0F * 3.14159265F / LightCount;
		const Color color = i % 2 == 0 ? Color::Hex(0xFFE24A) : Color::Hex(0xFF5FA8);
		parts.push_back(VisualParts::Part(MeshLibrary::Sphere(0.08F, 8, 4),
			{0.78F * std::cos(angle), 0.02F, 0.78F * std::sin(angle)}, color));
	}
	return parts;
}

}

engine::GameObject& SaucerLook::Build(engine::Transform& parent, float beamLength)
{
	// The floor of 0.1 keeps a zero or negative length from giving a flat or inverted cone. The
	// cone is placed by its middle, so half the length is taken off below the underside at -0.2: a
	// length of 2.5 centres it at -1.45 and it spans -0.2 to -2.7.
	beamLength = std::max(beamLength, 0.1F);
	engine::GameObject& root = VisualParts::AddNode(parent, RootName, {0, 0, 0});
	VisualParts::AddMerged(root.transform(), "Hull", HullParts());
	// The beam widens downwards from the underside; it is see-through, so it is built last to draw over the hull.
	engine::GameObject& beam = VisualParts::AddMesh(root.transform(), BeamName,
		MeshLibrary::Cone(0.75F, beamLength, 16), VisualParts::Solid(Color{0.55F, 1.0F, 0.7F, 0.35F}),
		{0, -0.2F - beamLength * 0.5F, 0});
	beam.SetActive(false);
	return root;
}

}
