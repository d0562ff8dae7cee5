/*
 * Holds SoundSynth::Tone against the same sound worked out directly from its formula. The
 * reference function sums the phase and calls sine for every overtone of every sample, and the
 * test then takes the largest difference between the two sample lists for a beep, a glide and a
 * vibrato tone.
 */
#include "content/Audio/SoundSynth.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using Kestrane::Content::SoundSynth;

// The tone as the plain formula gives it: a sine per sample of the summed phase, odd overtones, an attack,
// a short release and an exponential decay.
std::vector<float> ReferenceTone(float startHz, float endHz, float seconds, float volume, int harmonics, float decay,
	float vibratoHz)
{
	constexpr double TwoPi = 6.283185307179586;
	const int count = static_cast<int>(seconds * SoundSynth::SampleRate);
	std::vector<float> samples(static_cast<std::size_t>(count));
	double phase = 0.0;
	for (int i = 0; i < count; ++i) {
		const double t = static_cast<double>(i) / SoundSynth::SampleRate;
		double hz = startHz + (endHz - startHz) * (t / seconds);
		if (vibratoHz > 0.0F)
			hz *= 1.0 + 0.04 * std::sin(TwoPi * vibratoHz * t);
		// The phase is summed because the pitch moves; multiplying the current pitch by the time
		// would bend the wave wrongly during a glide.
		phase += hz / SoundSynth::SampleRate;
		double value = 0.0;
		// With harmonics 3 this adds 1, 3, 5 and 7 times the pitch at strengths 1, 1/3, 1/5 and
		// 1/7; with 0 only the plain sine is left.
		for (int h = 0; h <= harmonics; ++h)
			value += std::sin(TwoPi * phase * (2 * h + 1)) / (2 * h + 1);
		// The tone rises over its first 5 ms and falls over its last 10 ms, so it has no jump at
		// either end.
		const double attack = std::min(1.0, t / 0.005);
		const double release = std::min(1.0, (seconds - t) / 0.01);
		samples[static_cast<std::size_t>(i)] =
			static_cast<float>(value * volume * attack * release * std::exp(-decay * t / seconds));
	}
	return samples;
}

TEST(SoundSynth, TheSteppedOscillatorSoundsAsThePlainFormula)
{
	struct Case {
		std::string name;
		float startHz, endHz, seconds, volume;
		int harmonics;
		float decay, vibratoHz;
	};
	const Case cases[] = {
		{"a steady beep", 1200, 1200, 0.06F, 0.6F, 0, 10, 0},
		{"a glide down with overtones", 900, 300, 0.3F, 0.5F, 3, 3, 0},
		{"a long horn with vibrato", 420, 380, 2.5F, 0.6F, 4, 1.5F, 7},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.name);
		const auto made = SoundSynth::Tone(c.startHz, c.endHz, c.seconds, c.volume, c.harmonics, c.decay, c.vibratoHz);
		const auto expected = ReferenceTone(c.startHz, c.endHz, c.seconds, c.volume, c.harmonics, c.decay, c.vibratoHz);
		// The loop below indexes both lists by the size of made, so a differing length must stop
		// the test here.
		ASSERT_EQ(made.size(), expected.size());
		float worst = 0.0F;
		for (std::size_t i = 0; i < made.size(); ++i)
			worst = std::max(worst, std::abs(made[i] - expected[i]));
		// Far below what an ear (or the 16-bit output) tells apart.
		EXPECT_LT(worst, 2e-3F);
	}
}

}
