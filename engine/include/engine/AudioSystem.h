#pragma once
#include "engine/audio/AudioRequest.h"

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

namespace engine {

class AudioClip;
class AudioMixer;

/// How a voice starts: what it plays and through which mixer. Volume 0..1; pitch 1 is normal speed.
struct VoiceSettings {
	std::shared_ptr<const AudioClip> clip;
	float volume = 1.0F;
	float pitch = 1.0F;
	bool loop = false;
	/// Null plays at full gain; the mixer must outlive the voice (mixers made here live as long as this system).
	const AudioMixer* mixer = nullptr;
	/// The audio source the voice belongs to (0 for none); sources find, retune and stop their voices by it.
	std::uint64_t owner = 0;
	/// A one-shot never loops and keeps `volumeScale` over its source's volume when the source is retuned.
	bool oneShot = false;
	float volumeScale = 1.0F;
};

/// The headless sound engine: clips by key, mixers, the voices now sounding, and the record of every
/// request sources made. Voices advance with game time, so whether a sound is still playing is the same
/// headless and windowed; the device (if any) pulls samples through Mix on its own thread.
class AudioSystem final {
public:
	AudioSystem();
	~AudioSystem();
	AudioSystem(const AudioSystem&) = delete;
	AudioSystem& operator=(const AudioSystem&) = delete;

	/// Registers a clip under its key, replacing one with the same key.
	void AddClip(std::shared_ptr<const AudioClip> clip);
	/// The clip with this key, or null.
	[[nodiscard]] std::shared_ptr<const AudioClip> TryGetClip(const std::string& key) const;
	/// Reads a WAV file and registers it under `key`; null (and an error in the log) when it cannot be read.
	std::shared_ptr<const AudioClip> LoadWav(const std::string& path, const std::string& key);

	/// A new mixer owned by this system; a second call with the same name returns the first one.
	AudioMixer& CreateMixer(const std::string& name);
	[[nodiscard]] AudioMixer* TryGetMixer(const std::string& name) const;

	/// Most recent requests the record keeps; when full, its oldest quarter goes at once.
	static constexpr std::size_t RequestRecordLimit = 4096;
	/// The recent Play, PlayOneShot and Stop asked of a source, oldest first: at most RequestRecordLimit, so
	/// a long session does not grow it (tests read it; the game never does).
	[[nodiscard]] const std::vector<AudioRequest>& requests() const { return _requests; }
	void Record(AudioRequest request)
	{
		if (_requests.size() >= RequestRecordLimit)
			_requests.erase(_requests.begin(), _requests.begin() + RequestRecordLimit / 4);
		_requests.push_back(std::move(request));
	}
	void ClearRequests() { _requests.clear(); }

	/// Starts a voice (at volume x volumeScale) and returns its id, never 0; without a clip nothing starts and it gives 0.
	std::uint64_t StartVoice(const VoiceSettings& settings);
	void StopVoice(std::uint64_t voice);
	void StopVoicesOf(std::uint64_t owner);
	/// Applies a source's current volume, pitch and looping to its voices (one-shots never loop and keep
	/// their own volume scale).
	void RetuneVoicesOf(std::uint64_t owner, float volume, float pitch, bool loop, const AudioMixer* mixer);
	/// Moves the owner's voices on by `seconds` of game time; voices that reach their end stop.
	void AdvanceVoicesOf(std::uint64_t owner, float seconds);
	[[nodiscard]] bool IsVoicePlaying(std::uint64_t voice) const;
	[[nodiscard]] bool HasVoices(std::uint64_t owner) const;
	/// Seconds into the voice's clip, or 0 when it no longer plays.
	[[nodiscard]] float VoiceTime(std::uint64_t voice) const;
	[[nodiscard]] int voiceCount() const;

	/// Fills `out` (interleaved frames of `channels` samples at `sampleRate`) with the sum of all voices,
	/// each resampled by its pitch, scaled by its volume and its mixer's gain, and clamped to -1..1.
	/// Safe to call from the audio thread.
	void Mix(std::span<float> out, int channels, int sampleRate);

private:
	struct Voice;

	mutable std::mutex _mutex;
	std::vector<std::unique_ptr<Voice>> _voices;
	std::uint64_t _nextVoice = 0;
	std::map<std::string, std::shared_ptr<const AudioClip>> _clips;
	std::map<std::string, std::unique_ptr<AudioMixer>> _mixers;
	std::vector<AudioRequest> _requests;
};

}
