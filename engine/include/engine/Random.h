#pragma once
#include <array>
#include <cstdint>

namespace engine {

/// The game's random generator: xoshiro256** seeded through splitmix64, written out here so that one seed
/// gives the same sequence on every platform and standard library. The runtime owns one shared instance.
class Random final {
public:
	/// Seeds with 0; call Seed for anything else.
	Random();
	explicit Random(std::uint64_t seed);

	/// Restarts the sequence; the same seed always gives the same draws.
	void Seed(std::uint64_t seed);

	/// A float drawn uniformly from the closed range [min, max]; bounds given the wrong way round are swapped.
	[[nodiscard]] float Range(float min, float max);
	/// An int drawn uniformly from the half-open range [min, max); min when max <= min.
	[[nodiscard]] int Range(int min, int max);
	/// A float drawn uniformly from the closed range [0, 1].
	[[nodiscard]] float Value();
	/// The next raw 64-bit output of the generator.
	[[nodiscard]] std::uint64_t NextUInt64();

private:
	std::array<std::uint64_t, 4> _state{};
};

}
