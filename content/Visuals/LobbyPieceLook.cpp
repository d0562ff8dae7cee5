#include "content/Visuals/LobbyPieceLook.h"

#include "content/Visuals/BarnLook.h"
#include "content/Visuals/VisualParts.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/render/MeshLibrary.h"

#include <array>

namespace Kestrane::Content::Visuals {

namespace {

using engine::Color;
using engine::MeshLibrary;
using engine::MeshPart;
using engine::Vector3;

constexpr std::array<const char*, LobbyPieceLook::Count> Names{"Fence", "Well", "Tree", "Windmill", "Barn", "Haystack"};

MeshPart P(std::shared_ptr<engine::Mesh> mesh, const Vector3& at, unsigned color, const Vector3& euler = {0, 0, 0})
{
	return VisualParts::Part(std::move(mesh), at, Color::Hex(color), euler);
}

void BuildFence(engine::Transform& piece)
{
	std::vector<MeshPart> parts;
	for (int i = 0; i < 5; ++i)
		parts.push_back(
			P(MeshLibrary::Box({0.12F, 0.7F, 0.12F}), {-1.2F + 0.6F * static_cast<float>(i), 0.35F, 0}, 0xF5F0E6));
	for (const float y : {0.3F, 0.55F})
		parts.push_back(P(MeshLibrary::Box({2.6F, 0.08F, 0.05F}), {0, y, 0.07F}, 0xF5F0E6));
	VisualParts::AddMerged(piece, "Mesh", parts);
}

void BuildWell(engine::Transform& piece)
{
	VisualParts::AddMerged(piece, "Mesh",
		{P(MeshLibrary::Cylinder(0.55F, 0.55F, 12), {0, 0.275F, 0}, 0x9A9AA2),
			P(MeshLibrary::Cylinder(0.45F, 0.02F, 12), {0, 0.56F, 0}, 0x3C7FD0),
			P(MeshLibrary::Box({0.08F, 1.0F, 0.08F}), {0.5F, 0.9F, 0}, 0x8A5A32),
			P(MeshLibrary::Box({0.08F, 1.0F, 0.08F}), {-0.5F, 0.9F, 0}, 0x8A5A32),
			P(MeshLibrary::Cone(0.8F, 0.5F, 4), {0, 1.6F, 0}, 0xC8372D, {0, 45, 0})});
}

void BuildTree(engine::Transform& piece)
{
	VisualParts::AddMerged(piece, "Mesh",
		{P(MeshLibrary::Cylinder(0.14F, 0.9F, 8), {0, 0.45F, 0}, 0x7A4E2A),
			P(MeshLibrary::Sphere(0.55F, 10, 6), {0, 1.2F, 0}, 0x4FA83C),
			P(MeshLibrary::Sphere(0.4F, 10, 6), {0.3F, 1.55F, 0.1F}, 0x5CBF46),
			P(MeshLibrary::Sphere(0.35F, 10, 6), {-0.25F, 1.5F, -0.15F}, 0x3F9432)});
}

void BuildWindmill(engine::Transform& piece)
{
	VisualParts::AddMerged(piece, "Mesh",
		{P(MeshLibrary::Cylinder(0.45F, 1.8F, 8), {0, 0.9F, 0}, 0xF2EEE4),
			P(MeshLibrary::Cone(0.55F, 0.6F, 8), {0, 2.1F, 0}, 0xC8372D),
			P(MeshLibrary::Box({0.3F, 0.5F, 0.05F}), {0, 0.25F, 0.45F}, 0x6B4A3A)});
	// The sails turn about z on their own node, so the lobby can spin them.
	engine::GameObject& sails = VisualParts::AddNode(piece, "Sails", {0, 1.8F, 0.5F});
	std::vector<MeshPart> parts{P(MeshLibrary::Cylinder(0.1F, 0.12F, 8), {0, 0, 0}, 0x6B4A3A, {90, 0, 0})};
	// Each sail is turned about its own centre and moved out along its arm.
	for (int i = 0; i < 4; ++i) {
		const Vector3 turn{0, 0, 90.0F * static_cast<float>(i)};
		parts.push_back(P(MeshLibrary::Box({0.22F, 0.8F, 0.03F}), engine::math::Euler(turn) * Vector3{0, 0.45F, 0},
			0xE8D8B0, turn));
	}
	VisualParts::AddMerged(sails.transform(), "Mesh", parts);
}

void BuildHaystack(engine::Transform& piece)
{
	VisualParts::AddMerged(piece, "Mesh",
		{P(MeshLibrary::Cylinder(0.6F, 0.6F, 10), {0, 0.3F, 0}, 0xE8C24A),
			P(MeshLibrary::Cone(0.62F, 0.6F, 10), {0, 0.9F, 0}, 0xF0CE5C),
			P(MeshLibrary::RoundedBox({0.5F, 0.3F, 0.35F}, 0.05F), {0.75F, 0.15F, 0.3F}, 0xD8B040)});
}

void BuildBarn(engine::Transform& piece) { BarnLook::Build(piece); }

// Index for index with Names.
constexpr std::array<void (*)(engine::Transform&), LobbyPieceLook::Count> Builders{
	BuildFence, BuildWell, BuildTree, BuildWindmill, BuildBarn, BuildHaystack};

}

engine::GameObject& LobbyPieceLook::Build(engine::Transform& parent, int index)
{
	const int wrapped = ((index % Count) + Count) % Count;
	engine::GameObject& root = VisualParts::AddNode(parent, NameOf(wrapped), {0, 0, 0});
	Builders.at(static_cast<std::size_t>(wrapped))(root.transform());
	return root;
}

const char* LobbyPieceLook::NameOf(int index)
{
	return Names.at(static_cast<std::size_t>(((index % Count) + Count) % Count));
}

}
