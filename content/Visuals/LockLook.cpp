/*
 * Builds a padlock out of primitives as two meshes: a fixed body and an arch on its own pivot
 * node, so the arch can move without touching the body. The caller gets the root node.
 */
#include "content/Visuals/LockLook.h"

#include "content/Visuals/VisualParts.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/render/MeshLibrary.h"

namespace Kestrane::Content::Visuals {

engine::GameObject& LockLook::Build(engine::Transform& parent)
{
	using engine::MeshLibrary;
	const engine::Color gold = engine::Color::Hex(0xF2B824);
	const engine::Color steel = engine::Color::Hex(0xB8BCC4);
	const engine::Color hole = engine::Color::Hex(0x3A2A10);
	// The 0.1 lift equals the top of PlaceLook's pad, which is 0.1 thick and centred at 0.05.
	engine::GameObject& root = VisualParts::AddNode(parent, RootName, {0, 0.1F, 0});
	// The body's front face lies at z = -0.125, so the keyhole parts, 0.04 deep and centred at
	// -0.13, stand out slightly and are not buried in it.
	VisualParts::AddMerged(root.transform(), "Body",
		{VisualParts::Part(MeshLibrary::RoundedBox({0.6F, 0.5F, 0.25F}, 0.08F), {0, 0.25F, 0}, gold),
			VisualParts::Part(MeshLibrary::Cylinder(0.06F, 0.04F, 8), {0, 0.3F, -0.13F}, hole, {90, 0, 0}),
			VisualParts::Part(MeshLibrary::Box({0.05F, 0.14F, 0.04F}), {0, 0.2F, -0.13F}, hole)});
	// The shackle is an arch of three bars; its pivot sits on the body's top so it can lift out.
	engine::GameObject& shackle = VisualParts::AddNode(root.transform(), ShackleName, {0, 0.5F, 0});
	VisualParts::AddMerged(shackle.transform(), "Arch",
		{VisualParts::Part(MeshLibrary::Cylinder(0.05F, 0.3F, 8), {0.18F, 0.15F, 0}, steel),
			VisualParts::Part(MeshLibrary::Cylinder(0.05F, 0.3F, 8), {-0.18F, 0.15F, 0}, steel),
			VisualParts::Part(MeshLibrary::Cylinder(0.05F, 0.41F, 8), {0, 0.3F, 0}, steel, {0, 0, 90})});
	return root;
}

}
