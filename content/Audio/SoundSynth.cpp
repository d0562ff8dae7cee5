/*
 * Renders sound as float vectors: Tone and Noise make fresh buffers, Mix layers them at time
 * offsets, and Normalise sets the final level. Mix adds without limiting, so Normalise belongs
 * last, once all layers are in. The sine table is built on first use and then only read. Noise
 * restarts from the same seed on each call, so the same arguments give the same samples.
 */
#include "content/Audio/SoundSynth.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Kestrane::Content {

namespace {
constexpr float TwoPi = 6.28318530718F;
constexpr float AttackSeconds = 0.005F;
constexpr int TableSize = 4096;

// One cycle of a sine, with the first sample repeated at the end for the interpolation.
const std::array<float, TableSize + 1>& SineTable()
{
	static const std::array<float, TableSize + 1> table = [] {
		std::array<float, TableSize + 1> values{};
		for (int i = 0; i <= TableSize; ++i)
			values[static_cast<std::size_t>(i)] = std::sin(TwoPi * static_cast<float>(i) / TableSize);
		return values;
	}();
	return table;
}

// The sine of a phase given in cycles, from the table.
float SineOfCycles(double cycles)
{
	const auto& table = SineTable();
	const double fraction = cycles - std::floor(cycles);
	const double position = fraction * TableSize;
	// The index is at most 4095, and the table's extra entry keeps index + 1 inside it.
	const auto index = static_cast<std::size_t>(position);
	const auto weight = static_cast<float>(position - static_cast<double>(index));
	return table[index] + (table[index + 1] - table[index]) * weight;
}
}

std::vector<float> SoundSynth::Tone(
	float startHz, float endHz, float seconds, float volume, int harmonics, float decay, float vibratoHz)
{
	const int count = static_cast<int>(seconds * SampleRate);
	std::vector<float> samples(static_cast<std::size_t>(std::max(0, count)));
	// An oscillator that steps its phase (in cycles) sample by sample, and an envelope that decays by a
	// constant factor per sample.
	double phase = 0.0;
	double vibratoPhase = 0.0;
	double envelope = 1.0;
	// Over `count` steps the factor multiplies up to exp(-decay), so `decay` sets what is left at
	// the end whatever the length: 3 leaves about 5%.
	const double decayStep = count > 0 ? std::exp(-static_cast<double>(decay) / (static_cast<double>(seconds) * SampleRate)) : 1.0;
	for (int i = 0; i < count; ++i) {
		const float t = static_cast<float>(i) / SampleRate;
		const float progress = t / seconds;
		float hz = startHz + (endHz - startHz) * progress;
		if (vibratoHz > 0.0F) {
			hz *= 1.0F + 0.04F * SineOfCycles(vibratoPhase);
			vibratoPhase += static_cast<double>(vibratoHz) / SampleRate;
		}
		// Summing the phase, rather than computing it from t, keeps the wave continuous while the
		// pitch changes.
		phase += static_cast<double>(hz) / SampleRate;
		float value = 0.0F;
		for (int h = 0; h <= harmonics; ++h) {
			// With `harmonics` at 2 this gives overtones 1, 3 and 5 at strengths 1, 1/3 and 1/5.
			const int overtone = 2 * h + 1;
			value += SineOfCycles(phase * overtone) / static_cast<float>(overtone);
		}
		// Ramps of 5 ms in and 10 ms out bring both ends close to zero, which avoids clicks.
		const float attack = std::min(1.0F, t / AttackSeconds);
		const float release = std::min(1.0F, (seconds - t) / 0.01F);
		samples[static_cast<std::size_t>(i)] = value * volume * attack * release * static_cast<float>(envelope);
		envelope *= decayStep;
	}
	return samples;
}

std::vector<float> SoundSynth::Noise(float seconds, float volume, float smoothing, float decay)
{
	const int count = static_cast<int>(seconds * SampleRate);
	std::vector<float> samples(static_cast<std::size_t>(std::max(0, count)));
	std::uint32_t state = 0x9E3779B9U;
	float filtered = 0.0F;
	double envelope = 1.0;
	const double decayStep = count > 0 ? std::exp(-static_cast<double>(decay) / count) : 1.0;
	for (int i = 0; i < count; ++i) {
		state = state * 1664525U + 1013904223U;
		// The upper 24 bits fit a float exactly and map to the range from -1 to just below 1.
		const float white = static_cast<float>(state >> 8) / static_cast<float>(1U << 24) * 2.0F - 1.0F;
		// The two weights add up to 1, so smoothing never pushes the signal beyond the white
		// noise's range.
		filtered = filtered * smoothing + white * (1.0F - smoothing);
		samples[static_cast<std::size_t>(i)] = filtered * volume * static_cast<float>(envelope);
		envelope *= decayStep;
	}
	return samples;
}
void SoundSynth::Mix(std::vector<float>& target, const std::vector<float>& part, float atSeconds)
{
	const auto start = static_cast<std::size_t>(std::max(0.0F, atSeconds) * SampleRate);
	if (target.size() < start + part.size())
		target.resize(start + part.size(), 0.0F);
	for (std::size_t i = 0; i < part.size(); ++i)
		target[start + i] += part[i];
}

void SoundSynth::Normalise(std::vector<float>& samples, float peak)
{
	float loudest = 0.0F;
	for (const float sample : samples)
		loudest = std::max(loudest, std::abs(sample));
	// An empty or silent buffer stays as it is, since the scale would divide by zero.
	if (loudest <= 0.0F)
		return;
	const float scale = peak / loudest;
	for (float& sample : samples)
		sample *= scale;
}

}
