/*
 * Keeps a set of layers in one 32-bit word, bit n standing for layer n, so joining and testing
 * sets is bit arithmetic.
 */
#pragma once
#include <cstdint>

namespace engine {

/// A set of physics layers (0..31) as bits. Build one from names with Physics::GetMask.
struct LayerMask {
	std::uint32_t value = 0;

	constexpr LayerMask() = default;
	// Implicit, so an integer is taken as bits, not as a layer index: 3 means layers 0 and 1.
	constexpr LayerMask(std::uint32_t bits) : value(bits) {}

	[[nodiscard]] static constexpr LayerMask Everything() { return LayerMask(0xFFFFFFFFU); }
	[[nodiscard]] static constexpr LayerMask Nothing() { return LayerMask(0U); }
	[[nodiscard]] static constexpr LayerMask FromLayer(int layer)
	{
		// The range check comes first because shifting by a negative count or by 32 is undefined;
		// layer 5 gives 32, layer -1 the empty mask.
		return layer >= 0 && layer < 32 ? LayerMask(1U << static_cast<unsigned>(layer)) : LayerMask();
	}
	[[nodiscard]] constexpr bool Contains(int layer) const
	{
		// A layer outside 0..31 is in no mask, not even Everything().
		return layer >= 0 && layer < 32 && (value & (1U << static_cast<unsigned>(layer))) != 0;
	}
	constexpr LayerMask operator|(LayerMask other) const { return LayerMask(value | other.value); }
	constexpr bool operator==(const LayerMask&) const = default;
};

}
