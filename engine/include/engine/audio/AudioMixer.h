#pragma once
#include <atomic>
#include <map>
#include <optional>
#include <string>

namespace engine {

/// A mixer that sources play through: exposed float parameters in decibels, each a volume stage.
/// -80 dB (or less) is silence; 0 dB leaves the sound as it is. The overall gain is the product of the stages.
class AudioMixer final {
public:
	static constexpr float SilentDecibels = -80.0F;
	static constexpr float MaxDecibels = 20.0F;

	explicit AudioMixer(std::string name) : _name(std::move(name)) {}
	AudioMixer(const AudioMixer&) = delete;
	AudioMixer& operator=(const AudioMixer&) = delete;

	[[nodiscard]] const std::string& name() const { return _name; }

	/// Makes a parameter settable; exposing one that exists keeps its value.
	void ExposeParameter(const std::string& parameter, float decibels = 0.0F);
	/// Sets an exposed parameter, clamped to -80..20 dB. An unknown name logs a warning and returns false.
	bool SetFloat(const std::string& parameter, float decibels);
	/// The parameter's value in dB, or none when it is not exposed.
	[[nodiscard]] std::optional<float> GetFloat(const std::string& parameter) const;
	/// Linear gain of all stages together; safe to read from the audio thread.
	[[nodiscard]] float Gain() const { return _gain.load(std::memory_order_relaxed); }

	/// 10^(dB/20), and exactly 0 at -80 dB and below.
	[[nodiscard]] static float DecibelsToGain(float decibels);

private:
	void UpdateGain();

	std::string _name;
	std::map<std::string, float> _parameters;
	std::atomic<float> _gain{1.0F};
};

}
