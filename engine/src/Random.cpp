#include "engine/Random.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {

std::uint64_t SplitMix64(std::uint64_t& state)
{
	state += 0x9E3779B97F4A7C15ULL;
	std::uint64_t z = state;
	z = (z ^ (z >> 30U)) * 0xBF58476D1CE4E5B9ULL;
	z = (z ^ (z >> 27U)) * 0x94D049BB133111EBULL;
	return z ^ (z >> 31U);
}

std::uint64_t RotateLeft(std::uint64_t value, unsigned shift)
{
	return (value << shift) | (value >> (64U - shift));
}

// 24 bits match a float's precision; more would only be rounded away.
constexpr std::uint64_t ValueSteps = (1ULL << 24U) - 1ULL;

}

Random::Random() { Seed(0); }

Random::Random(std::uint64_t seed) { Seed(seed); }

void Random::Seed(std::uint64_t seed)
{
	// splitmix64 never yields four zero words in a row, which is the one state xoshiro cannot leave.
	std::uint64_t mix = seed;
	for (auto& word : _state)
		word = SplitMix64(mix);
}

std::uint64_t Random::NextUInt64()
{
	const std::uint64_t result = RotateLeft(_state[1] * 5U, 7U) * 9U;
	const std::uint64_t shifted = _state[1] << 17U;
	_state[2] ^= _state[0];
	_state[3] ^= _state[1];
	_state[1] ^= _state[2];
	_state[0] ^= _state[3];
	_state[2] ^= shifted;
	_state[3] = RotateLeft(_state[3], 45U);
	return result;
}

float Random::Value()
{
	// The top 24 bits give 2^24 equally likely steps from 0 to ValueSteps, both ends included.
	const std::uint64_t bits = NextUInt64() >> 40U;
	return static_cast<float>(static_cast<double>(bits) / static_cast<double>(ValueSteps));
}

float Random::Range(float min, float max)
{
	if (std::isnan(min) || std::isnan(max))
		return min;
	const float low = std::min(min, max);
	const float high = std::max(min, max);
	if (low == high)
		return low;
	// Doubles keep the width finite even for the widest float range, and the clamp absorbs the last rounding.
	const double t = Value();
	const double drawn = static_cast<double>(low) + (static_cast<double>(high) - static_cast<double>(low)) * t;
	return std::clamp(static_cast<float>(drawn), low, high);
}

int Random::Range(int min, int max)
{
	if (max <= min)
		return min;
	const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - static_cast<std::int64_t>(min));
	// Rejection sampling: plain modulo would favour the low values whenever span does not divide 2^64.
	const std::uint64_t limit = std::numeric_limits<std::uint64_t>::max() - (std::numeric_limits<std::uint64_t>::max() % span);
	std::uint64_t bits = NextUInt64();
	while (bits >= limit)
		bits = NextUInt64();
	return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(bits % span));
}

}
