/*
 * Keeps named levels in decibels and folds them into a single gain whenever one changes. The gain
 * is atomic, so mixing can read it without a lock.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/Log.h"

#include <algorithm>
#include <cmath>

namespace engine {

void AudioMixer::ExposeParameter(const std::string& parameter, float decibels)
{
	// Exposing a name again keeps its present level.
	if (_parameters.emplace(parameter, std::clamp(decibels, SilentDecibels, MaxDecibels)).second)
		UpdateGain();
}

bool AudioMixer::SetFloat(const std::string& parameter, float decibels)
{
	const auto found = _parameters.find(parameter);
	if (found == _parameters.end()) {
		Log::Warning("The mixer \"" + _name + "\" has no exposed parameter \"" + parameter + "\"");
		return false;
	}
	// Clamping would let a NaN through, and it would then spoil the whole gain.
	if (!std::isfinite(decibels)) {
		Log::Warning("The mixer \"" + _name + "\" ignored a value of \"" + parameter + "\" that is not a number");
		return false;
	}
	found->second = std::clamp(decibels, SilentDecibels, MaxDecibels);
	UpdateGain();
	return true;
}

std::optional<float> AudioMixer::GetFloat(const std::string& parameter) const
{
	const auto found = _parameters.find(parameter);
	if (found == _parameters.end())
		return std::nullopt;
	return found->second;
}

float AudioMixer::DecibelsToGain(float decibels)
{
	// The lowest level is true silence, not just a very small gain.
	if (decibels <= SilentDecibels)
		return 0.0F;
	return std::pow(10.0F, decibels / 20.0F);
}

// Gains multiply as decibels add: two parameters at -20 give 0.1 * 0.1 = 0.01. A single silent one
// mutes the mixer.
void AudioMixer::UpdateGain()
{
	float gain = 1.0F;
	for (const auto& [name, decibels] : _parameters)
		gain *= DecibelsToGain(decibels);
	_gain.store(gain, std::memory_order_relaxed);
}

}
