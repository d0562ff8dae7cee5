/*
 * Builds a bus whose length follows from its seat count. Build works out the rows and the length
 * first, then passes that one length to each helper. The helpers place their parts from the bus's
 * centre, with the front at +length / 2, so they agree on where the cab ends and the deck begins.
 * Cab, sign and walls share the coat texture, while glass, wheels and floor go into separate
 * meshes without it. Seats are empty nodes that only mark positions.
 */
#include "content/Visuals/BusLook.h"

#include "content/Visuals/AnimalCoat.h"
#include "content/Visuals/VisualParts.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/render/MeshLibrary.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <string>

namespace Kestrane::Content::Visuals {

namespace {

using engine::Color;
using engine::MeshLibrary;
using engine::Vector3;

constexpr float Width = 1.5F;
// Distance along z from one row of seats to the next; it drives both the bus's length and the seat
// positions, which must agree.
constexpr float RowLength = 0.85F;
constexpr float CabLength = 0.9F;
// Height of the floor's upper surface, where the seat nodes stand.
constexpr float FloorHeight = 0.45F;

void AddWheels(engine::Transform& bus, float length)
{
	std::vector<engine::MeshPart> parts;
	const auto tyre = MeshLibrary::Cylinder(0.24F, 0.16F, 12);
	const auto hub = MeshLibrary::Cylinder(0.1F, 0.18F, 8);
	// The axles sit 0.4 in from each end, so the wheels follow the bus as it grows.
	for (const float z : {length * 0.5F - 0.4F, -length * 0.5F + 0.4F})
		for (const float x : {Width * 0.5F, -Width * 0.5F}) {
			// The quarter turn about z lays the cylinder's axis across the bus, and a centre at
			// the tyre's radius makes it touch y = 0.
			parts.push_back(VisualParts::Part(tyre, {x, 0.24F, z}, Color::Hex(0x262626), {0, 0, 90}));
			// The hub is 0.02 wider than the tyre, so it shows 0.01 beyond it on either side.
			parts.push_back(VisualParts::Part(hub, {x, 0.24F, z}, Color::Hex(0xD8D8D8), {0, 0, 90}));
		}
	VisualParts::AddMerged(bus, "Wheels", parts);
}

// The cab at the front: a rounded hood with a windscreen, headlights and a sign in the coat on its roof.
void AddCab(engine::Transform& bus, float length, const std::shared_ptr<const engine::Texture>& coat)
{
	const float front = length * 0.5F;
	const float z = front - CabLength * 0.5F;
	std::vector<engine::MeshPart> parts{
		VisualParts::Part(MeshLibrary::RoundedBox({Width, 0.95F, CabLength}, 0.12F), {0, 0.95F, z}, Color::White()),
	};
	VisualParts::AddMerged(bus, "Cab", parts, {0, 0, 0}, coat);
	const Color glass = Color::Hex(0x9FD8F2);
	// The panes are centred 0.01 outside the cab's faces, so they stand out from the body instead
	// of sharing its surface.
	std::vector<engine::MeshPart> trim{
		VisualParts::Part(MeshLibrary::Box({Width * 0.85F, 0.36F, 0.04F}), {0, 1.18F, front + 0.01F}, glass),
		VisualParts::Part(MeshLibrary::Box({0.04F, 0.32F, CabLength * 0.7F}), {Width * 0.5F + 0.01F, 1.18F, z}, glass),
		VisualParts::Part(MeshLibrary::Box({0.04F, 0.32F, CabLength * 0.7F}), {-Width * 0.5F - 0.01F, 1.18F, z}, glass),
		VisualParts::Part(MeshLibrary::Sphere(0.09F, 8, 4), {0.5F, 0.72F, front}, Color::Hex(0xFFF4B0)),
		VisualParts::Part(MeshLibrary::Sphere(0.09F, 8, 4), {-0.5F, 0.72F, front}, Color::Hex(0xFFF4B0)),
		VisualParts::Part(MeshLibrary::Box({Width + 0.06F, 0.12F, 0.12F}), {0, 0.5F, front + 0.02F}, Color::Hex(0x4A4A4A)),
	};
	VisualParts::AddMerged(bus, "CabTrim", trim);
	VisualParts::AddMerged(bus, "Sign",
		{VisualParts::Part(MeshLibrary::RoundedBox({Width * 0.7F, 0.3F, 0.5F}, 0.08F), {0, 1.55F, z}, Color::White())},
		{0, 0, 0}, coat);
}

// The open deck behind the cab: a floor and low coat-painted walls, so the seated animals show from above.
void AddDeck(engine::Transform& bus, float length, const std::shared_ptr<const engine::Texture>& coat)
{
	// The deck takes the length the cab leaves. With length 3.65 it is 2.75 long and centred at z
	// = -0.45, so it ends at 0.925, just where the cab starts.
	const float deckLength = length - CabLength;
	const float z = -length * 0.5F + deckLength * 0.5F;
	const Color wall = Color::White();
	VisualParts::AddMerged(bus, "Deck",
		{VisualParts::Part(MeshLibrary::Box({Width, 0.1F, deckLength}), {0, FloorHeight - 0.05F, z}, Color::Hex(0xC89A62))});
	// The last box is a skirt below the floor, slightly narrower than the deck so that its sides
	// don't coincide with the floor's.
	VisualParts::AddMerged(bus, "Walls",
		{VisualParts::Part(MeshLibrary::Box({0.1F, 0.45F, deckLength}), {Width * 0.5F - 0.05F, 0.62F, z}, wall),
			VisualParts::Part(MeshLibrary::Box({0.1F, 0.45F, deckLength}), {-Width * 0.5F + 0.05F, 0.62F, z}, wall),
			VisualParts::Part(MeshLibrary::Box({Width, 0.45F, 0.1F}), {0, 0.62F, -length * 0.5F + 0.05F}, wall),
			VisualParts::Part(MeshLibrary::Box({Width * 0.98F, 0.2F, deckLength}), {0, 0.3F, z}, wall)},
		{0, 0, 0}, coat);
}

void AddSeats(engine::Transform& bus, float length, int seats)
{
	const float firstRow = length * 0.5F - CabLength - RowLength * 0.5F;
	for (int i = 0; i < seats; ++i) {
		// Even seats go to +x and odd ones to -x, and the integer i / 2 gives the row: seat 5
		// stands at x = -0.345 in the third row.
		const float x = (i % 2 == 0 ? 1.0F : -1.0F) * Width * 0.23F;
		const float z = firstRow - static_cast<float>(i / 2) * RowLength;
		VisualParts::AddNode(bus, "Seat" + std::to_string(i), {x, FloorHeight, z});
	}
}

void AddDoor(engine::Transform& bus, float length)
{
	// The hinge sits at the door's front edge, so a turn about y swings it open outwards.
	const float hingeZ = length * 0.5F - CabLength - 0.05F;
	// The panel hangs 0.3 behind the pivot, half its own length, which puts its front edge on the
	// hinge. The pivot lies 0.03 outside the wall so the door clears its face.
	engine::GameObject& door = VisualParts::AddNode(bus, BusLook::DoorName, {Width * 0.5F + 0.03F, 0.62F, hingeZ});
	VisualParts::AddMerged(door.transform(), "Panel",
		{VisualParts::Part(MeshLibrary::Box({0.05F, 0.5F, 0.6F}), {0, 0, -0.3F}, Color::Hex(0xF2C230)),
			VisualParts::Part(MeshLibrary::Box({0.06F, 0.08F, 0.12F}), {0.01F, 0.02F, -0.5F}, Color::Hex(0x4A4A4A))});
}

}

engine::GameObject& BusLook::Build(engine::Transform& parent, AnimalKind kind, AnimalVariant variant, int seats)
{
	// A negative count is logged and treated as an empty bus, not refused, so the caller still
	// gets a root.
	if (seats < 0) {
		engine::Log::Warning("A bus look was asked for " + std::to_string(seats) + " seats; it gets none");
		seats = 0;
	}
	// Rounds up, so an odd seat gets a row of its own, and keeps at least one row so an empty bus
	// still has a deck with room for the door. Five seats give 3 rows and a length of 0.9 + 2.55 +
	// 0.2 = 3.65.
	const int rows = std::max(1, (seats + 1) / 2);
	const float length = CabLength + static_cast<float>(rows) * RowLength + 0.2F;
	const std::shared_ptr<const engine::Texture> coat = AnimalCoat::Texture(kind, variant);
	engine::GameObject& root = VisualParts::AddNode(parent, RootName, {0, 0, 0});
	engine::Transform& bus = root.transform();
	AddDeck(bus, length, coat);
	AddCab(bus, length, coat);
	AddWheels(bus, length);
	AddDoor(bus, length);
	AddSeats(bus, length, seats);
	VisualParts::AddShadow(bus, {Width + 0.5F, length + 0.5F});
	return root;
}

}
