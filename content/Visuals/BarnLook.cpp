/*
 * Builds the barn from boxes: fixed walls and roof, two hinged doors, a spawn point and a shadow.
 * Build puts them all under one root, and LittleHouseTemplate then finds the doors and the spawn
 * point by node name to animate and use them. Those names must therefore stay in step on both
 * sides.
 */
#include "content/Visuals/BarnLook.h"

#include "content/Visuals/VisualParts.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/render/MeshLibrary.h"

namespace Kestrane::Content::Visuals {

namespace {

using engine::Color;
using engine::MeshLibrary;

// LittleHouseTemplate repeats width, wall height and depth in its collider size, so change them
// there as well.
constexpr float Width = 1.8F;
constexpr float Depth = 1.6F;
constexpr float WallHeight = 1.3F;
constexpr float DoorWidth = 0.45F;
constexpr float DoorHeight = 0.95F;

const Color Red = Color::Hex(0xC8372D);
const Color Trim = Color::Hex(0xF5F0E6);

void AddHouse(engine::Transform& barn)
{
	const float front = Depth * 0.5F;
	// The gable's diagonal is 1.27 * 1.414 = 1.796, just under the width of 1.8, and its peak is
	// at 1.3 + 0.898 = 2.198. It is slightly shorter than the walls, so the front faces don't
	// coincide. The dark panel behind the doors looks like an opening once they swing away.
	VisualParts::AddMerged(barn, "Walls",
		{VisualParts::Part(MeshLibrary::Box({Width, WallHeight, Depth}), {0, WallHeight * 0.5F, 0}, Red),
			// A square prism turned on its edge makes the gable; its lower half hides in the walls.
			VisualParts::Part(MeshLibrary::Box({1.27F, 1.27F, Depth - 0.02F}), {0, WallHeight, 0}, Red, {0, 0, 45}),
			VisualParts::Part(MeshLibrary::Box({DoorWidth * 2.0F + 0.1F, DoorHeight + 0.05F, 0.02F}),
				{0, DoorHeight * 0.5F, front + 0.005F}, Color::Hex(0x3A2418)),
			VisualParts::Part(MeshLibrary::Box({0.42F, 0.36F, 0.04F}), {0, 1.55F, front + 0.01F}, Trim),
			VisualParts::Part(MeshLibrary::Box({0.32F, 0.26F, 0.04F}), {0, 1.55F, front + 0.02F}, Color::Hex(0x3A2418)),
			VisualParts::Part(MeshLibrary::Box({Width + 0.02F, 0.1F, 0.05F}), {0, WallHeight - 0.05F, front}, Trim)});
	const Color roof = Color::Hex(0x6B4A3A);
	// The slabs meet at about y 2.26, just over the gable's peak, and overhang the walls by 0.1 at
	// front and back.
	VisualParts::AddMerged(barn, "Roof",
		{VisualParts::Part(MeshLibrary::Box({1.36F, 0.1F, Depth + 0.2F}), {0.47F, 1.78F, 0}, roof, {0, 0, -45}),
			VisualParts::Part(MeshLibrary::Box({1.36F, 0.1F, Depth + 0.2F}), {-0.47F, 1.78F, 0}, roof, {0, 0, 45})});
}

// A door pivots at its outer hinge; `side` is +1 for the right door and -1 for the left one.
void AddDoor(engine::Transform& barn, const char* name, float side)
{
	// The node is the hinge and the panel is offset towards the middle. The right door hinges at x
	// 0.45 with its panel centred 0.225 to the left, so it spans 0 to 0.45 and meets the left door
	// at 0.
	engine::GameObject& door = VisualParts::AddNode(barn, name, {side * DoorWidth, 0, Depth * 0.5F + 0.03F});
	const float centre = -side * DoorWidth * 0.5F;
	VisualParts::AddMerged(door.transform(), "Panel",
		{VisualParts::Part(MeshLibrary::Box({DoorWidth, DoorHeight, 0.05F}), {centre, DoorHeight * 0.5F, 0}, Red),
			VisualParts::Part(MeshLibrary::Box({0.06F, 1.05F, 0.06F}), {centre, DoorHeight * 0.5F, 0.02F}, Trim,
				{0, 0, side * 25.0F}),
			VisualParts::Part(MeshLibrary::Box({DoorWidth, 0.06F, 0.06F}), {centre, DoorHeight - 0.03F, 0.02F}, Trim),
			VisualParts::Part(MeshLibrary::Box({DoorWidth, 0.06F, 0.06F}), {centre, 0.03F, 0.02F}, Trim)});
}

}

engine::GameObject& BarnLook::Build(engine::Transform& parent)
{
	engine::GameObject& root = VisualParts::AddNode(parent, RootName, {0, 0, 0});
	AddHouse(root.transform());
	AddDoor(root.transform(), DoorLeftName, -1.0F);
	AddDoor(root.transform(), DoorRightName, 1.0F);
	VisualParts::AddNode(root.transform(), "SpawnPoint", {0, 0, 0});
	// Reaches 0.3 beyond the walls on each side.
	VisualParts::AddShadow(root.transform(), {Width + 0.6F, Depth + 0.6F});
	return root;
}

}
