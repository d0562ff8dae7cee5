#pragma once
#include <memory>
#include <string>
#include <vector>

namespace engine {

/// A sound held in memory: interleaved float samples in -1..1 at a sample rate, with a key to find it by.
/// Clips are shared through std::shared_ptr and never change after they are made.
class AudioClip final {
public:
	/// `samples` holds frames of `channels` samples each (1 = mono, 2 = stereo).
	AudioClip(std::string key, std::vector<float> samples, int sampleRate, int channels = 1);

	[[nodiscard]] const std::string& key() const { return _key; }
	[[nodiscard]] const std::vector<float>& samples() const { return _samples; }
	[[nodiscard]] int sampleRate() const { return _sampleRate; }
	[[nodiscard]] int channels() const { return _channels; }
	[[nodiscard]] int frameCount() const { return static_cast<int>(_samples.size()) / _channels; }
	/// Seconds at pitch 1.
	[[nodiscard]] float length() const { return static_cast<float>(frameCount()) / static_cast<float>(_sampleRate); }
	/// The sample of `channel` at a fractional frame, linearly interpolated; silence outside the clip.
	/// A mono clip answers for every channel.
	[[nodiscard]] float SampleAt(double frame, int channel) const;

private:
	std::string _key;
	std::vector<float> _samples;
	int _sampleRate;
	int _channels;
};

}
