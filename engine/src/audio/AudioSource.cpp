/*
 * Plays clips for a game object by starting voices in the audio system under the source's own id.
 * Settings apply to sounding voices at once, Update moves those voices on with game time, and
 * disabling the source stops them. The main voice is remembered for restarting and for time();
 * one-shots are reachable through the source id alone.
 */
#include "engine/audio/AudioSource.h"

#include "engine/AudioSystem.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <atomic>

namespace engine {

namespace {

// Counts from 1, so 0 is never the id of a source.
std::uint64_t NextSourceId()
{
	static std::atomic<std::uint64_t> counter{0};
	return ++counter;
}

}

AudioSource::AudioSource() : _id(NextSourceId()) {}

void AudioSource::SetLoop(bool loop)
{
	_loop = loop;
	Retune();
}

void AudioSource::SetVolume(float volume)
{
	_volume = std::clamp(volume, 0.0F, 1.0F);
	Retune();
}

void AudioSource::SetPitch(float pitch)
{
	_pitch = std::max(0.0F, pitch);
	Retune();
}

void AudioSource::SetOutputMixer(AudioMixer* mixer)
{
	_mixer = mixer;
	Retune();
}

// Restarts the main voice and leaves one-shots sounding. Without a clip it just stops the main
// voice.
void AudioSource::Play()
{
	AudioSystem& audio = runtime().audio();
	audio.StopVoice(_mainVoice);
	_mainVoice = 0;
	if (!_clip)
		return;
	Record(AudioRequestKind::Play, _clip, _volume);
	_mainVoice = audio.StartVoice(VoiceSettings{_clip, _volume, _pitch, _loop, _mixer, _id});
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale)
{
	if (!clip) {
		Log::Warning("PlayOneShot was called without a clip on \"" + gameObject().name() + "\"");
		return;
	}
	// No upper limit, so a scale of 2 can make up for a source volume of 0.5.
	volumeScale = std::max(0.0F, volumeScale);
	Record(AudioRequestKind::PlayOneShot, clip, _volume * volumeScale);
	// Volume and scale travel separately, so a later SetVolume still reaches this voice without
	// losing its scale. The clip is moved here, after Record has read its key.
	runtime().audio().StartVoice(VoiceSettings{std::move(clip), _volume, _pitch, false, _mixer, _id, true, volumeScale});
}

// Ends one-shots along with the main voice.
void AudioSource::Stop()
{
	Record(AudioRequestKind::Stop, _clip, _volume);
	runtime().audio().StopVoicesOf(_id);
	_mainVoice = 0;
}

bool AudioSource::isPlaying() const { return runtime().audio().HasVoices(_id); }

float AudioSource::time() const { return runtime().audio().VoiceTime(_mainVoice); }

void AudioSource::Update() { runtime().audio().AdvanceVoicesOf(_id, runtime().time().deltaTime()); }

// Silences the source like Stop, but records no request.
void AudioSource::OnDisable()
{
	runtime().audio().StopVoicesOf(_id);
	_mainVoice = 0;
}

void AudioSource::Retune()
{
	runtime().audio().RetuneVoicesOf(_id, _volume, _pitch, _loop, _mixer);
}

void AudioSource::Record(AudioRequestKind what, const std::shared_ptr<const AudioClip>& clip, float volume)
{
	runtime().audio().Record(AudioRequest{what, clip ? clip->key() : std::string{}, volume, _pitch,
		runtime().time().time(), gameObject().name()});
}

}
