/*
 * Holds interleaved samples, passed in or produced by a function, and reads them at fractional
 * frame positions.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace engine {

AudioClip::AudioClip(std::string key, std::vector<float> samples, int sampleRate, int channels)
	: _key(std::move(key)), _samples(std::move(samples)), _sampleRate(sampleRate), _channels(std::clamp(channels, 1, 2))
{
	assert(sampleRate > 0 && "a clip needs a positive sample rate");
	// Drops an incomplete last frame: 5 samples in stereo become 4.
	_samples.resize(_samples.size() - _samples.size() % static_cast<std::size_t>(_channels));
}

AudioClip::AudioClip(std::string key, std::function<std::vector<float>()> make, int sampleRate, int channels)
	: _key(std::move(key)), _make(std::move(make)), _sampleRate(sampleRate), _channels(std::clamp(channels, 1, 2))
{
	assert(sampleRate > 0 && "a clip needs a positive sample rate");
}

void AudioClip::Make() const
{
	_samples = _make();
	_samples.resize(_samples.size() - _samples.size() % static_cast<std::size_t>(_channels));
}

float AudioClip::SampleAt(double frame, int channel) const
{
	const int frames = frameCount();
	if (frame < 0.0 || frames == 0)
		return 0.0F;
	const auto first = static_cast<int>(std::floor(frame));
	if (first >= frames)
		return 0.0F;
	// Mono feeds whichever channel is asked for; in stereo, a channel beyond the last reads the
	// last.
	const int column = _channels == 1 ? 0 : std::clamp(channel, 0, _channels - 1);
	const auto at = [&](int index) {
		return index < frames ? samples()[static_cast<std::size_t>(index * _channels + column)] : 0.0F;
	};
	const auto fraction = static_cast<float>(frame - first);
	// Interpolates linearly: frame 0.5 between 0.2 and 0.6 gives 0.4. The frame after the last
	// counts as silence, so the end ramps down to 0.
	return at(first) + (at(first + 1) - at(first)) * fraction;
}

}
