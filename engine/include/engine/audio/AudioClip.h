#pragma once
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

/// A sound held in memory: interleaved float samples in -1..1 at a sample rate, with a key to find it by.
/// Clips are shared through std::shared_ptr and never change after they are made. A clip may also be made
/// on first use from a function (a synthesised sound), once, whichever thread asks first.
class AudioClip final {
public:
	/// `samples` holds frames of `channels` samples each (1 = mono, 2 = stereo).
	AudioClip(std::string key, std::vector<float> samples, int sampleRate, int channels = 1);
	/// The samples come from `make` the first time anything reads the clip.
	AudioClip(std::string key, std::function<std::vector<float>()> make, int sampleRate, int channels = 1);

	[[nodiscard]] const std::string& key() const { return _key; }
	[[nodiscard]] const std::vector<float>& samples() const
	{
		EnsureMade();
		return _samples;
	}
	[[nodiscard]] int sampleRate() const { return _sampleRate; }
	[[nodiscard]] int channels() const { return _channels; }
	[[nodiscard]] int frameCount() const { return static_cast<int>(samples().size()) / _channels; }
	/// Seconds at pitch 1.
	[[nodiscard]] float length() const { return static_cast<float>(frameCount()) / static_cast<float>(_sampleRate); }
	/// The sample of `channel` at a fractional frame, linearly interpolated; silence outside the clip.
	/// A mono clip answers for every channel.
	[[nodiscard]] float SampleAt(double frame, int channel) const;

private:
	void EnsureMade() const
	{
		if (_make)
			std::call_once(_made, [this] { Make(); });
	}
	void Make() const;

	std::string _key;
	mutable std::function<std::vector<float>()> _make;
	mutable std::once_flag _made;
	mutable std::vector<float> _samples;
	int _sampleRate;
	int _channels;
};

}
