/*
 * Keeps clips and mixers by name, owns the sounding voices and mixes them into an output buffer.
 * Sources start, retune and stop voices; AdvanceVoicesOf moves them by game time and removes those
 * that have ended, while Mix renders them. A mutex guards the voice list, so Mix can run on a
 * different thread from the sources. It does not cover the clip and mixer tables.
 */
#include "engine/AudioSystem.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/WavReader.h"

#include <algorithm>
#include <cmath>

namespace engine {

// A sounding clip. Two cursors: `position` follows game time and decides when the voice ends; the device's
// `renderPosition` follows the samples actually delivered, so the sound stays smooth whatever the frame rate.
struct AudioSystem::Voice {
	std::uint64_t id = 0;
	VoiceSettings settings;
	double position = 0.0;
	double renderPosition = 0.0;
};

// Defined here because destroying the voices needs the complete Voice type.
AudioSystem::AudioSystem() = default;
AudioSystem::~AudioSystem() = default;

void AudioSystem::AddClip(std::shared_ptr<const AudioClip> clip)
{
	// A clip with a known key replaces the old one; voices already playing keep theirs through
	// their settings. Null is ignored, which lets LoadWav pass its result on unchecked.
	if (clip)
		_clips[clip->key()] = std::move(clip);
}

std::shared_ptr<const AudioClip> AudioSystem::TryGetClip(const std::string& key) const
{
	const auto found = _clips.find(key);
	return found == _clips.end() ? nullptr : found->second;
}

std::shared_ptr<const AudioClip> AudioSystem::LoadWav(const std::string& path, const std::string& key)
{
	std::shared_ptr<const AudioClip> clip = WavReader::Load(path, key);
	AddClip(clip);
	return clip;
}

// Asking for a known name returns the existing mixer. Mixers are held by pointer, so their
// addresses stay the same as the table grows.
AudioMixer& AudioSystem::CreateMixer(const std::string& name)
{
	auto& mixer = _mixers[name];
	if (!mixer)
		mixer = std::make_unique<AudioMixer>(name);
	return *mixer;
}

AudioMixer* AudioSystem::TryGetMixer(const std::string& name) const
{
	const auto found = _mixers.find(name);
	return found == _mixers.end() ? nullptr : found->second.get();
}

// Returns the id of the new voice, or 0 without a clip, which AudioSource also uses for having no
// main voice.
std::uint64_t AudioSystem::StartVoice(const VoiceSettings& settings)
{
	if (!settings.clip)
		return 0;
	auto voice = std::make_unique<Voice>();
	voice->settings = settings;
	voice->settings.pitch = std::max(0.0F, settings.pitch);
	// A one-shot does not loop whatever the settings say; RetuneVoicesOf keeps to the same rule.
	voice->settings.loop = settings.loop && !settings.oneShot;
	const std::lock_guard lock(_mutex);
	voice->id = ++_nextVoice;
	const std::uint64_t id = voice->id;
	_voices.push_back(std::move(voice));
	return id;
}

// The id of a voice that has already ended matches nothing, so stopping it twice does no harm.
void AudioSystem::StopVoice(std::uint64_t voice)
{
	const std::lock_guard lock(_mutex);
	std::erase_if(_voices, [&](const auto& candidate) { return candidate->id == voice; });
}

void AudioSystem::StopVoicesOf(std::uint64_t owner)
{
	const std::lock_guard lock(_mutex);
	std::erase_if(_voices, [&](const auto& candidate) { return candidate->settings.owner == owner; });
}

// Reaches the owner's one-shots too, but leaves their volumeScale as it was.
void AudioSystem::RetuneVoicesOf(std::uint64_t owner, float volume, float pitch, bool loop, const AudioMixer* mixer)
{
	const std::lock_guard lock(_mutex);
	for (auto& voice : _voices) {
		if (voice->settings.owner != owner)
			continue;
		voice->settings.pitch = std::max(0.0F, pitch);
		voice->settings.mixer = mixer;
		voice->settings.volume = volume;
		voice->settings.loop = loop && !voice->settings.oneShot;
	}
}

void AudioSystem::AdvanceVoicesOf(std::uint64_t owner, float seconds)
{
	const std::lock_guard lock(_mutex);
	for (auto& voice : _voices) {
		if (voice->settings.owner != owner)
			continue;
		const AudioClip& clip = *voice->settings.clip;
		// Position counts clip frames: 0.5 seconds at pitch 2 and a rate of 44100 adds 44100.
		voice->position += static_cast<double>(seconds) * voice->settings.pitch * clip.sampleRate();
		// Wraps into the clip: position 250 of 100 frames becomes 50. An empty clip is left out,
		// as fmod by zero gives NaN.
		if (voice->settings.loop && clip.frameCount() > 0)
			voice->position = std::fmod(voice->position, static_cast<double>(clip.frameCount()));
	}
	// Voices that loop stay until they are stopped, and so does one held at pitch 0 before its
	// end.
	std::erase_if(_voices, [&](const auto& voice) {
		return voice->settings.owner == owner && !voice->settings.loop &&
			voice->position >= static_cast<double>(voice->settings.clip->frameCount());
	});
}

bool AudioSystem::IsVoicePlaying(std::uint64_t voice) const
{
	const std::lock_guard lock(_mutex);
	return std::any_of(_voices.begin(), _voices.end(), [&](const auto& candidate) { return candidate->id == voice; });
}

bool AudioSystem::HasVoices(std::uint64_t owner) const
{
	const std::lock_guard lock(_mutex);
	return std::any_of(_voices.begin(), _voices.end(), [&](const auto& voice) { return voice->settings.owner == owner; });
}

// Seconds into the clip itself, so at pitch 2 it runs twice as fast as game time. A voice that has
// ended gives 0.
float AudioSystem::VoiceTime(std::uint64_t voice) const
{
	const std::lock_guard lock(_mutex);
	for (const auto& candidate : _voices)
		if (candidate->id == voice)
			return static_cast<float>(candidate->position / candidate->settings.clip->sampleRate());
	return 0.0F;
}

int AudioSystem::voiceCount() const
{
	const std::lock_guard lock(_mutex);
	return static_cast<int>(_voices.size());
}

void AudioSystem::Mix(std::span<float> out, int channels, int sampleRate)
{
	// Comes before the early return, so the buffer holds silence even when the format is unusable.
	std::fill(out.begin(), out.end(), 0.0F);
	if (channels <= 0 || sampleRate <= 0)
		return;
	const std::size_t frames = out.size() / static_cast<std::size_t>(channels);
	const std::lock_guard lock(_mutex);
	for (auto& voice : _voices) {
		const AudioClip& clip = *voice->settings.clip;
		const double clipFrames = clip.frameCount();
		// Read once per voice and buffer, so a mixer change is heard from the next buffer on.
		const float gain = voice->settings.volume * voice->settings.volumeScale * (voice->settings.mixer ? voice->settings.mixer->Gain() : 1.0F);
		// Clip frames per output frame: a clip at 22050 played at pitch 1 into 44100 moves by 0.5.
		const double step = static_cast<double>(voice->settings.pitch) * clip.sampleRate() / sampleRate;
		for (std::size_t frame = 0; frame < frames; ++frame) {
			// A voice that has run out just adds nothing more; removing it is left to
			// AdvanceVoicesOf.
			if (voice->renderPosition >= clipFrames) {
				if (!voice->settings.loop || clipFrames <= 0.0)
					break;
				// Keeps the fraction across the seam: 100.25 in a clip of 100 frames continues at
				// 0.25.
				voice->renderPosition = std::fmod(voice->renderPosition, clipFrames);
			}
			// A muted voice skips the sampling but still moves on, so it comes back at the right
			// place when the gain rises.
			if (gain > 0.0F)
				for (int channel = 0; channel < channels; ++channel)
					out[frame * static_cast<std::size_t>(channels) + static_cast<std::size_t>(channel)] +=
						gain * clip.SampleAt(voice->renderPosition, channel);
			voice->renderPosition += step;
		}
	}
	// Limits the finished sum, not the single voices: 0.8 and 0.7 add up to 1.5 and leave as 1.
	for (float& sample : out)
		sample = std::clamp(sample, -1.0F, 1.0F);
}

}
