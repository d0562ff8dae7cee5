/*
 * Builds one of the lobby's farm decorations, picked by index. Build wraps the index, adds a root
 * node under the piece's name and passes its transform to the function at the same position in
 * Builders. Those functions gather coloured primitives in a list, with AddRoof and AddTree adding
 * shared shapes, and merge the list into a mesh under the root. Parts that need a transform of
 * their own, the windmill's sails and the scaled barn, get a separate node. Pieces stand on y = 0
 * and show their front towards +z.
 */
#include "content/Visuals/LobbyPieceLook.h"

#include "content/Visuals/BarnLook.h"
#include "content/Visuals/VisualParts.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/render/MeshLibrary.h"

#include <array>
#include <cmath>

namespace Kestrane::Content::Visuals {

namespace {

using engine::Color;
using engine::MeshLibrary;
using engine::MeshPart;
using engine::Vector3;

// Position is the piece's index, and the name becomes its root node's name. An entry added here
// needs its builder at the same position in Builders; if Count grew without new entries, the spare
// slots would hold null pointers.
constexpr std::array<const char*, LobbyPieceLook::Count> Names{"Fence", "AppleTrees", "PaintedBarn", "HenHouse", "DuckPond",
	"GardenPath", "Windmill", "HayLoft", "Scarecrow", "Stable", "FarmShop", "Lanterns"};

constexpr unsigned White = 0xF5F0E6;
constexpr unsigned Wood = 0x8A5A32;
constexpr unsigned DarkWood = 0x5A3A22;
constexpr unsigned RoofRed = 0xC8372D;
constexpr unsigned Hay = 0xE8C24A;

MeshPart P(std::shared_ptr<engine::Mesh> mesh, const Vector3& at, unsigned color, const Vector3& euler = {0, 0, 0})
{
	return VisualParts::Part(std::move(mesh), at, Color::Hex(color), euler);
}

// A pitched roof of two slabs over a box `width` wide (x) and `depth` deep (z), its ridge at `ridge`; the
// gables fill the triangle down to the top of the walls, which stand at ridge - width / 2.
void AddRoof(std::vector<MeshPart>& parts, float width, float depth, float ridge, unsigned color)
{
	// Each slab runs at 45 degrees from the ridge to the eaves, a distance of sqrt(2) * half, plus
	// 0.12 so that it overlaps at the ridge and hangs over the wall. Width 1.4 gives 0.99 + 0.12 =
	// 1.11.
	const float half = width * 0.5F;
	const float slab = std::sqrt(2.0F) * half + 0.12F;
	// The slab's centre is the midpoint between ridge and eaves, half / 2 out and half / 2 down.
	parts.push_back(P(MeshLibrary::Box({slab, 0.09F, depth + 0.2F}), {half * 0.5F, ridge - half * 0.5F, 0}, color, {0, 0, -45}));
	parts.push_back(P(MeshLibrary::Box({slab, 0.09F, depth + 0.2F}), {-half * 0.5F, ridge - half * 0.5F, 0}, color, {0, 0, 45}));
	// A square bar turned on its edge makes both gables at once. A side of 0.7 * width has a half
	// diagonal of about 0.495 * width, so its top corner just reaches the ridge, while its lower
	// half is hidden in the walls. It is 0.02 shorter than the walls so that the end faces don't
	// coincide.
	parts.push_back(P(MeshLibrary::Box({width * 0.7F, width * 0.7F, depth - 0.02F}), {0, ridge - half, 0}, 0xF2E6CC, {0, 0, 45}));
}

// Sizes and offsets are both multiplied by `scale`, so the tree grows from its foot at `at`: at
// 0.8 the trunk is 0.64 tall and centred at 0.32.
void AddTree(std::vector<MeshPart>& parts, const Vector3& at, float scale)
{
	parts.push_back(P(MeshLibrary::Cylinder(0.12F * scale, 0.8F * scale, 8), at + Vector3{0, 0.4F * scale, 0}, 0x7A4E2A));
	parts.push_back(P(MeshLibrary::Sphere(0.55F * scale, 10, 7), at + Vector3{0, 1.15F * scale, 0}, 0x4FA83C));
	parts.push_back(P(MeshLibrary::Sphere(0.38F * scale, 10, 6), at + Vector3{0.3F, 1.45F, 0.1F} * scale, 0x5CBF46));
	// The apples lie 0.52 to 0.56 from the centre of the large crown, whose radius is 0.55, so
	// they sit half sunk in its surface. All are on the +z side, where the piece is seen from the
	// front.
	for (const Vector3& apple : {Vector3{0.42F, 1.1F, 0.3F}, Vector3{-0.35F, 1.25F, 0.38F}, Vector3{0.05F, 0.95F, 0.52F},
			 Vector3{-0.2F, 1.55F, 0.3F}})
		parts.push_back(P(MeshLibrary::Sphere(0.09F * scale, 8, 5), at + apple * scale, 0xE5302D));
}

void BuildFence(engine::Transform& piece)
{
	std::vector<MeshPart> parts;
	for (int i = 0; i < 5; ++i) {
		// Five posts 0.5 apart, from x = -1 to 1.
		const float x = -1.0F + 0.5F * static_cast<float>(i);
		parts.push_back(P(MeshLibrary::Box({0.12F, 0.7F, 0.12F}), {x, 0.35F, 0}, White));
		// A cube turned on two axes gives the post a pointed top.
		parts.push_back(P(MeshLibrary::Box({0.12F, 0.12F, 0.12F}), {x, 0.7F, 0}, White, {0, 45, 45}));
	}
	// At z = 0.08 the rails lie against the front of the posts, whose face is at 0.06.
	for (const float y : {0.28F, 0.52F})
		parts.push_back(P(MeshLibrary::Box({2.2F, 0.09F, 0.05F}), {0, y, 0.08F}, White));
	// The new board and the paint pot that mended it.
	parts.push_back(P(MeshLibrary::Box({0.6F, 0.09F, 0.05F}), {0.55F, 0.4F, 0.12F}, 0xFFFFFF, {0, 0, 12}));
	parts.push_back(P(MeshLibrary::Cylinder(0.12F, 0.2F, 10), {-0.7F, 0.1F, 0.4F}, 0x3D8BFD));
	VisualParts::AddMerged(piece, "Mesh", parts);
}

void BuildAppleTrees(engine::Transform& piece)
{
	std::vector<MeshPart> parts;
	// Both trees and the crate go into one list, so the whole group becomes a single mesh.
	AddTree(parts, {-0.55F, 0, -0.2F}, 1.0F);
	AddTree(parts, {0.6F, 0, 0.25F}, 0.8F);
	parts.push_back(P(MeshLibrary::Box({0.35F, 0.2F, 0.25F}), {0.1F, 0.1F, 0.75F}, Wood));
	parts.push_back(P(MeshLibrary::Sphere(0.1F, 8, 5), {0.05F, 0.25F, 0.75F}, 0xE5302D));
	VisualParts::AddMerged(piece, "Mesh", parts);
}

void BuildPaintedBarn(engine::Transform& piece)
{
	// The level's barn is bigger than a plot; the lobby's stands smaller on its own node.
	engine::GameObject& barn = VisualParts::AddNode(piece, "Barn", {0, 0, 0});
	// The scale sits on the node above the barn's root, so it shrinks the whole barn. The paint
	// below hangs on the piece itself and keeps its full size.
	barn.transform().SetLocalScale({0.72F, 0.72F, 0.72F});
	BarnLook::Build(barn.transform());
	VisualParts::AddMerged(piece, "Paint",
		{P(MeshLibrary::Cylinder(0.14F, 0.22F, 10), {0.9F, 0.11F, 0.75F}, 0xE5302D),
			P(MeshLibrary::Box({0.06F, 0.5F, 0.06F}), {0.75F, 0.3F, 0.8F}, Wood, {0, 0, 25})});
}

void BuildHenHouse(engine::Transform& piece)
{
	// The body spans y = 0.2 to 1.0, and the legs reach slightly into its underside so no gap
	// shows.
	std::vector<MeshPart> parts{P(MeshLibrary::Box({1.3F, 0.8F, 1.0F}), {0, 0.6F, 0}, 0xF2C14E)};
	for (const float x : {-0.55F, 0.55F})
		for (const float z : {-0.4F, 0.4F})
			parts.push_back(P(MeshLibrary::Box({0.1F, 0.25F, 0.1F}), {x, 0.1F, z}, DarkWood));
	AddRoof(parts, 1.4F, 1.0F, 1.55F, RoofRed);
	// Centred 0.01 in front of the wall's face at z = 0.5, so the door stands out from it.
	parts.push_back(P(MeshLibrary::Box({0.36F, 0.4F, 0.04F}), {0, 0.52F, 0.51F}, DarkWood));
	parts.push_back(P(MeshLibrary::Box({0.3F, 0.04F, 0.7F}), {0, 0.2F, 0.8F}, Wood, {-25, 0, 0}));
	// A hen at the door.
	parts.push_back(P(MeshLibrary::Sphere(0.17F, 10, 7), {0.55F, 0.17F, 0.85F}, 0xFFFFFF));
	parts.push_back(P(MeshLibrary::Sphere(0.09F, 8, 6), {0.62F, 0.36F, 0.92F}, 0xFFFFFF));
	parts.push_back(P(MeshLibrary::Box({0.05F, 0.08F, 0.08F}), {0.62F, 0.46F, 0.92F}, 0xE03A2E));
	parts.push_back(P(MeshLibrary::Cone(0.04F, 0.1F, 6), {0.63F, 0.36F, 1.02F}, 0xFFB020, {90, 0, 0}));
	VisualParts::AddMerged(piece, "Mesh", parts);
}

void BuildDuckPond(engine::Transform& piece)
{
	std::vector<MeshPart> parts{P(MeshLibrary::Cylinder(1.0F, 0.05F, 20), {0, 0.03F, 0}, 0x3C9FE0)};
	for (int i = 0; i < 12; ++i) {
		// 0.5236 radians is 30 degrees, so twelve stones close the ring. Changing their number
		// means changing this step too. The radius of 1.02 sets them on the rim of the water.
		const float angle = static_cast<float>(i) * 0.5236F;
		parts.push_back(P(MeshLibrary::Sphere(0.16F, 8, 5), {std::cos(angle) * 1.02F, 0.14F, std::sin(angle) * 1.02F},
			i % 2 == 0 ? 0x9A9AA2 : 0xB8B8C0));
	}
	// The body's centre is at 0.15 and its radius is 0.2, so its lower part dips below the water's
	// surface at 0.055 and the duck seems to float.
	parts.push_back(P(MeshLibrary::Sphere(0.2F, 10, 7), {0.2F, 0.15F, 0.1F}, 0xFFE27A));
	parts.push_back(P(MeshLibrary::Sphere(0.12F, 10, 6), {0.32F, 0.38F, 0.18F}, 0xFFE27A));
	parts.push_back(P(MeshLibrary::Cone(0.05F, 0.14F, 6), {0.34F, 0.36F, 0.32F}, 0xFF8C20, {90, 0, 0}));
	parts.push_back(P(MeshLibrary::Cylinder(0.05F, 0.6F, 6), {-0.75F, 0.3F, -0.5F}, 0x4F8A3C));
	parts.push_back(P(MeshLibrary::Cylinder(0.05F, 0.45F, 6), {-0.62F, 0.22F, -0.65F}, 0x4F8A3C));
	VisualParts::AddMerged(piece, "Mesh", parts);
}

void BuildGardenPath(engine::Transform& piece)
{
	std::vector<MeshPart> parts;
	for (int i = 0; i < 6; ++i) {
		// t goes from 0 to 1 inclusive, which takes the stones from z = 0.95 to -0.95. The sine
		// swings the path out to +x and almost back to the middle.
		const float t = static_cast<float>(i) / 5.0F;
		parts.push_back(P(MeshLibrary::Cylinder(0.26F, 0.06F, 10), {std::sin(t * 3.0F) * 0.45F, 0.03F, 0.95F - t * 1.9F},
			i % 2 == 0 ? 0xD9D3C7 : 0xC9C1B1));
	}
	const unsigned petals[] = {0xE5484D, 0xFFD54A, 0xF28CA0, 0xFFFFFF};
	for (int i = 0; i < 8; ++i) {
		// Flowers alternate between the two sides, and i % 3 varies their distance from the path.
		// Flower 5 stands at x = 1.0, z = -0.35 in the second colour.
		const float side = i % 2 == 0 ? -1.0F : 1.0F;
		const Vector3 at{side * (0.8F + 0.1F * static_cast<float>(i % 3)), 0.0F, 0.9F - 0.25F * static_cast<float>(i)};
		parts.push_back(P(MeshLibrary::Cylinder(0.02F, 0.25F, 5), at + Vector3{0, 0.12F, 0}, 0x4F8A3C));
		parts.push_back(P(MeshLibrary::Sphere(0.09F, 8, 5), at + Vector3{0, 0.27F, 0}, petals[i % 4]));
	}
	VisualParts::AddMerged(piece, "Mesh", parts);
}

void BuildWindmill(engine::Transform& piece)
{
	// The roof is 0.7 tall and centred at 2.25, so its base rests on the tower's top at 1.9.
	VisualParts::AddMerged(piece, "Mesh",
		{P(MeshLibrary::Cylinder(0.5F, 1.9F, 10), {0, 0.95F, 0}, 0xF2EEE4),
			P(MeshLibrary::Cone(0.62F, 0.7F, 10), {0, 2.25F, 0}, RoofRed),
			P(MeshLibrary::Box({0.34F, 0.55F, 0.05F}), {0, 0.28F, 0.5F}, 0x6B4A3A),
			P(MeshLibrary::Box({0.22F, 0.22F, 0.05F}), {0, 1.3F, 0.49F}, 0x9FD3FF)});
	// The sails turn about z on their own node, so the lobby can spin them.
	engine::GameObject& sails = VisualParts::AddNode(piece, "Sails", {0, 1.95F, 0.56F});
	// The hub is turned about x so that its round face looks along z, the axis the sails turn
	// about.
	std::vector<MeshPart> parts{P(MeshLibrary::Cylinder(0.1F, 0.12F, 8), {0, 0, 0}, 0x6B4A3A, {90, 0, 0})};
	for (int i = 0; i < 4; ++i) {
		// Four sails a quarter turn apart; the extra 20 degrees keep them from standing as an
		// upright cross at rest.
		const Vector3 turn{0, 0, 90.0F * static_cast<float>(i) + 20.0F};
		// The part's rotation turns the board only about its own centre, so the centre has to be
		// turned by the same angle. Otherwise all four boards would cross at one point above the
		// hub. Each then reaches from 0.075 to 0.925 out from the axis.
		parts.push_back(P(MeshLibrary::Box({0.24F, 0.85F, 0.03F}), engine::math::Euler(turn) * Vector3{0, 0.5F, 0}, 0xE8D8B0, turn));
	}
	VisualParts::AddMerged(sails.transform(), "Mesh", parts);
}

void BuildHayLoft(engine::Transform& piece)
{
	std::vector<MeshPart> parts;
	// Four bales lie on the ground at half their height, and the one at y = 0.66 rests on their
	// tops at 0.44.
	for (const Vector3& at : {Vector3{-0.5F, 0.22F, 0.2F}, Vector3{0.5F, 0.22F, 0.2F}, Vector3{0, 0.22F, -0.5F},
			 Vector3{-0.1F, 0.66F, -0.1F}, Vector3{0.6F, 0.22F, -0.55F}}) {
		parts.push_back(P(MeshLibrary::RoundedBox({0.75F, 0.44F, 0.5F}, 0.06F), at, Hay));
		// The bands are 0.02 larger than the bale in height and depth, so they show 0.01 outside
		// it.
		parts.push_back(P(MeshLibrary::Box({0.04F, 0.46F, 0.52F}), at + Vector3{-0.18F, 0, 0}, 0x8C3A1E));
		parts.push_back(P(MeshLibrary::Box({0.04F, 0.46F, 0.52F}), at + Vector3{0.18F, 0, 0}, 0x8C3A1E));
	}
	parts.push_back(P(MeshLibrary::Box({0.05F, 1.3F, 0.05F}), {-0.85F, 0.6F, 0.6F}, Wood, {0, 0, 12}));
	VisualParts::AddMerged(piece, "Mesh", parts);
}

void BuildScarecrow(engine::Transform& piece)
{
	// The patch is centred at z = 0.18 and the shirt's front is at 0.17, which keeps it visible.
	std::vector<MeshPart> parts{P(MeshLibrary::Box({0.1F, 1.6F, 0.1F}), {0, 0.8F, 0}, Wood),
		P(MeshLibrary::Box({1.3F, 0.08F, 0.08F}), {0, 1.25F, 0}, Wood),
		P(MeshLibrary::Box({0.55F, 0.6F, 0.3F}), {0, 1.05F, 0.02F}, 0x3D8BFD),
		P(MeshLibrary::Box({0.22F, 0.18F, 0.02F}), {0.1F, 1.0F, 0.18F}, 0xE5484D),
		P(MeshLibrary::Sphere(0.22F, 10, 7), {0, 1.6F, 0}, 0xF4E2B8),
		P(MeshLibrary::Cylinder(0.36F, 0.04F, 12), {0, 1.78F, 0}, 0x8C5A32),
		P(MeshLibrary::Cone(0.2F, 0.32F, 10), {0, 1.95F, 0}, 0x8C5A32)};
	// `side` mirrors both the position and the turn, so the two tufts match. They cover the ends
	// of the crossbar at 0.65.
	for (const float side : {-1.0F, 1.0F})
		parts.push_back(P(MeshLibrary::Cone(0.08F, 0.2F, 6), {side * 0.72F, 1.2F, 0}, Hay, {0, 0, side * 90.0F}));
	parts.push_back(P(MeshLibrary::Sphere(0.16F, 8, 5), {0.6F, 0.12F, 0.5F}, 0xF0A030));
	VisualParts::AddMerged(piece, "Mesh", parts);
}

void BuildStable(engine::Transform& piece)
{
	std::vector<MeshPart> parts{P(MeshLibrary::Box({1.9F, 0.95F, 1.1F}), {0, 0.475F, 0}, 0xA86A3A)};
	// A width of 1.9 puts the eaves 0.95 below the ridge, exactly on top of the walls. Changing
	// the width or the wall height means moving the ridge as well.
	AddRoof(parts, 1.9F, 1.1F, 1.9F, 0x6E4620);
	for (const float x : {-0.5F, 0.5F}) {
		parts.push_back(P(MeshLibrary::Box({0.6F, 0.75F, 0.04F}), {x, 0.4F, 0.56F}, 0x5A3A22));
		parts.push_back(P(MeshLibrary::Box({0.6F, 0.05F, 0.05F}), {x, 0.45F, 0.59F}, 0xD9A35B));
	}
	// Set a little in front of the gable, whose face is at z = 0.54.
	parts.push_back(P(MeshLibrary::Box({0.14F, 0.14F, 0.04F}), {0, 1.15F, 0.58F}, 0xB8BDC7));
	VisualParts::AddMerged(piece, "Mesh", parts);
}

void BuildFarmShop(engine::Transform& piece)
{
	std::vector<MeshPart> parts{P(MeshLibrary::Box({1.6F, 1.1F, 1.0F}), {0, 0.55F, 0}, 0xF4E2B8)};
	AddRoof(parts, 1.7F, 1.0F, 1.85F, 0x3D7A4A);
	// Six strips, each 0.27 wide and 0.27 apart, meet edge to edge and form a striped awning 1.62
	// wide, just over the shop's 1.6.
	for (int i = 0; i < 6; ++i)
		parts.push_back(P(MeshLibrary::Box({0.27F, 0.06F, 0.45F}), {-0.675F + 0.27F * static_cast<float>(i), 1.0F, 0.7F},
			i % 2 == 0 ? 0xE5484D : 0xFFFFFF, {-20, 0, 0}));
	parts.push_back(P(MeshLibrary::Box({0.7F, 0.45F, 0.04F}), {-0.3F, 0.6F, 0.51F}, 0x9FD3FF));
	parts.push_back(P(MeshLibrary::Box({0.34F, 0.8F, 0.04F}), {0.5F, 0.4F, 0.51F}, 0x8C5A32));
	parts.push_back(P(MeshLibrary::Box({0.9F, 0.3F, 0.35F}), {-0.2F, 0.15F, 0.85F}, Wood));
	// The fruit is spaced from x = -0.5 to 0.1, centred on the stall at -0.2, and sinks slightly
	// into its top at 0.3.
	for (int i = 0; i < 4; ++i)
		parts.push_back(P(MeshLibrary::Sphere(0.09F, 8, 5), {-0.5F + 0.2F * static_cast<float>(i), 0.36F, 0.85F},
			i % 2 == 0 ? 0xE5302D : 0xFFB020));
	VisualParts::AddMerged(piece, "Mesh", parts);
}

void BuildLanterns(engine::Transform& piece)
{
	std::vector<MeshPart> parts;
	for (const float x : {-0.85F, 0.0F, 0.85F}) {
		// The exact comparison works because x comes straight from the literals above. The middle
		// post is the taller one.
		const float height = x == 0.0F ? 1.5F : 1.25F;
		parts.push_back(P(MeshLibrary::Box({0.08F, height, 0.08F}), {x, height * 0.5F, 0}, 0x3A3F4A));
		parts.push_back(P(MeshLibrary::Box({0.3F, 0.05F, 0.05F}), {x, height, 0.1F}, 0x3A3F4A));
		// Lamp and cap are placed from the post's height, so they stay at its top whatever the
		// height is.
		parts.push_back(P(MeshLibrary::RoundedBox({0.24F, 0.3F, 0.24F}, 0.05F), {x, height - 0.2F, 0.22F}, 0xFFE27A));
		parts.push_back(P(MeshLibrary::Box({0.28F, 0.05F, 0.28F}), {x, height - 0.03F, 0.22F}, 0x3A3F4A));
	}
	VisualParts::AddMerged(piece, "Mesh", parts);
}

// Index for index with Names.
constexpr std::array<void (*)(engine::Transform&), LobbyPieceLook::Count> Builders{BuildFence, BuildAppleTrees,
	BuildPaintedBarn, BuildHenHouse, BuildDuckPond, BuildGardenPath, BuildWindmill, BuildHayLoft, BuildScarecrow,
	BuildStable, BuildFarmShop, BuildLanterns};

}

engine::GameObject& LobbyPieceLook::Build(engine::Transform& parent, int index)
{
	// In C++ the remainder keeps the sign of the dividend, so Count is added before the second
	// one. With 12 pieces, -1 gives 11, 12 gives 0 and 25 gives 1, so any index picks a piece.
	const int wrapped = ((index % Count) + Count) % Count;
	engine::GameObject& root = VisualParts::AddNode(parent, NameOf(wrapped), {0, 0, 0});
	Builders.at(static_cast<std::size_t>(wrapped))(root.transform());
	return root;
}

const char* LobbyPieceLook::NameOf(int index)
{
	// Wraps again because callers may pass a raw index; one that is already wrapped comes out
	// unchanged. The result points to a string literal, so it stays valid and must not be freed.
	return Names.at(static_cast<std::size_t>(((index % Count) + Count) % Count));
}

}
