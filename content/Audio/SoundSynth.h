#pragma once
#include <cstdint>
#include <vector>

namespace Kestrane::Content {

/// Small building blocks for the game's synthesised sounds: mono float samples at SampleRate.
class SoundSynth final {
public:
	static constexpr int SampleRate = 22050;

	/// A tone gliding from `startHz` to `endHz`, with a short attack and an exponential decay.
	/// `harmonics` adds odd overtones (0 is a pure sine); `vibratoHz` wobbles the pitch.
	[[nodiscard]] static std::vector<float> Tone(float startHz, float endHz, float seconds, float volume,
		int harmonics = 0, float decay = 6.0F, float vibratoHz = 0.0F);
	/// A noise burst with a decaying envelope, low-passed by `smoothing` (0 none .. 0.99 dull).
	[[nodiscard]] static std::vector<float> Noise(float seconds, float volume, float smoothing, float decay);
	/// Mixes `part` into `target` starting `atSeconds` in, growing the target as needed.
	static void Mix(std::vector<float>& target, const std::vector<float>& part, float atSeconds);
	/// Scales so that the loudest sample is `peak`.
	static void Normalise(std::vector<float>& samples, float peak);
};

}
