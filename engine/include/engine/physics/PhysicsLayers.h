#pragma once
#include "engine/physics/LayerMask.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

/// Named physics layers and which pairs of them report contacts. Layer 0 is "Default"; the game
/// registers the rest by name at start. Every pair of layers contacts until told otherwise.
class PhysicsLayers final {
public:
	static constexpr int MaxLayers = 32;

	PhysicsLayers();

	/// The layer of `name`, registering it in the first free slot when new; -1 (logged) when all are used.
	int Register(std::string_view name);
	/// The layer of a registered name, or -1.
	[[nodiscard]] int NameToLayer(std::string_view name) const;
	/// The name of a layer, or "" when it has none.
	[[nodiscard]] std::string LayerToName(int layer) const;
	/// The mask of the named layers; an unknown name is logged and left out.
	[[nodiscard]] LayerMask GetMask(std::initializer_list<std::string_view> names) const;

	/// Whether colliders on layers `a` and `b` report trigger contacts (symmetric).
	void SetCollision(int a, int b, bool collide);
	[[nodiscard]] bool Collides(int a, int b) const;
	/// Rises with every change of which layers contact, so that what was worked out under the old table is
	/// known to be out of date.
	[[nodiscard]] std::uint64_t version() const { return _version; }

private:
	std::array<std::string, MaxLayers> _names;
	std::array<std::uint32_t, MaxLayers> _matrix{};
	std::uint64_t _version = 0;
};

}
