/*
 * Keeps the names of the physics layers and a symmetric bit matrix that says which pairs collide.
 * A layer's index is its slot in the name table and its bit in the masks and matrix rows; an empty
 * name marks a free slot.
 */
#include "engine/physics/PhysicsLayers.h"

#include "engine/Log.h"

namespace engine {

PhysicsLayers::PhysicsLayers()
{
	_names[0] = "Default";
	// With all bits set, every layer collides with every other and with itself until SetCollision
	// clears a pair.
	_matrix.fill(0xFFFFFFFFU);
}

int PhysicsLayers::Register(std::string_view name)
{
	// Registering a known name again returns its index and uses up no slot. An empty name is never
	// found here and falls through to the error below.
	if (const int existing = NameToLayer(name); existing >= 0)
		return existing;
	if (name.empty()) {
		Log::Error("Physics: a layer needs a name");
		return -1;
	}
	for (int layer = 0; layer < MaxLayers; ++layer)
		if (_names[static_cast<std::size_t>(layer)].empty()) {
			_names[static_cast<std::size_t>(layer)] = std::string(name);
			return layer;
		}
	Log::Error("Physics: all 32 layers are in use; \"" + std::string(name) + "\" was not registered");
	return -1;
}

int PhysicsLayers::NameToLayer(std::string_view name) const
{
	if (name.empty())
		return -1;
	for (int layer = 0; layer < MaxLayers; ++layer)
		if (_names[static_cast<std::size_t>(layer)] == name)
			return layer;
	return -1;
}

std::string PhysicsLayers::LayerToName(int layer) const
{
	return layer >= 0 && layer < MaxLayers ? _names[static_cast<std::size_t>(layer)] : std::string();
}

LayerMask PhysicsLayers::GetMask(std::initializer_list<std::string_view> names) const
{
	LayerMask mask;
	for (const std::string_view name : names) {
		const int layer = NameToLayer(name);
		if (layer < 0) {
			Log::Warning("Physics: no layer is named \"" + std::string(name) + "\"; it is left out of the mask");
			continue;
		}
		mask = mask | LayerMask::FromLayer(layer);
	}
	return mask;
}

void PhysicsLayers::SetCollision(int a, int b, bool collide)
{
	if (a < 0 || a >= MaxLayers || b < 0 || b >= MaxLayers) {
		Log::Error("Physics: layer collision between " + std::to_string(a) + " and " + std::to_string(b) +
			" asked for; layers are 0 to 31");
		return;
	}
	// The version moves only when a bit really changes, so repeating a setting leaves it alone.
	const auto setBit = [this, collide](std::uint32_t& row, int column) {
		const std::uint32_t bit = 1U << static_cast<unsigned>(column);
		const std::uint32_t was = row;
		row = collide ? (row | bit) : (row & ~bit);
		if (row != was)
			++_version;
	};
	// Both rows are written so that the order of the arguments does not matter: for layers 1 and
	// 3, row 1 changes bit 3 and row 3 changes bit 1.
	setBit(_matrix[static_cast<std::size_t>(a)], b);
	setBit(_matrix[static_cast<std::size_t>(b)], a);
}

bool PhysicsLayers::Collides(int a, int b) const
{
	if (a < 0 || a >= MaxLayers || b < 0 || b >= MaxLayers)
		return false;
	return (_matrix[static_cast<std::size_t>(a)] & (1U << static_cast<unsigned>(b))) != 0;
}

}
