#pragma once
#include "engine/Component.h"
#include "engine/audio/AudioRequest.h"

#include <cstdint>
#include <memory>

namespace engine {

class AudioClip;
class AudioMixer;

/// Plays clips from an object: one main clip (Play, optionally looping) plus any number of overlapping
/// one-shots. Playback advances with game time in Update; a clip of length L at pitch p plays for L / p
/// seconds. Disabling the source or deactivating its object stops everything it plays.
class AudioSource final : public Component {
public:
	AudioSource();

	[[nodiscard]] const std::shared_ptr<const AudioClip>& clip() const { return _clip; }
	/// Sets the main clip; what already plays goes on until the next Play.
	void SetClip(std::shared_ptr<const AudioClip> clip) { _clip = std::move(clip); }
	[[nodiscard]] bool loop() const { return _loop; }
	void SetLoop(bool loop);
	/// 0..1 (clamped); applies to what is playing now too.
	[[nodiscard]] float volume() const { return _volume; }
	void SetVolume(float volume);
	/// Playback speed, 1 normal; changes what is playing now too (one-shots included). Negative counts as 0.
	[[nodiscard]] float pitch() const { return _pitch; }
	void SetPitch(float pitch);
	/// The mixer the source plays through, or null for none; it must outlive the source's sounds.
	[[nodiscard]] AudioMixer* outputMixer() const { return _mixer; }
	void SetOutputMixer(AudioMixer* mixer);

	/// Restarts the main clip from its beginning; one-shots already sounding go on.
	void Play();
	/// Plays `clip` once over whatever already sounds, at this source's volume times `volumeScale`.
	void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1.0F);
	/// Silences the main clip and every one-shot of this source.
	void Stop();

	/// True while the main clip or any one-shot still sounds.
	[[nodiscard]] bool isPlaying() const;
	/// Seconds into the main clip, 0 when it is not playing.
	[[nodiscard]] float time() const;

protected:
	void Update() override;
	void OnDisable() override;

private:
	void Retune();
	void Record(AudioRequestKind what, const std::shared_ptr<const AudioClip>& clip, float volume);

	std::shared_ptr<const AudioClip> _clip;
	AudioMixer* _mixer = nullptr;
	std::uint64_t _id;
	std::uint64_t _mainVoice = 0;
	float _volume = 1.0F;
	float _pitch = 1.0F;
	bool _loop = false;
};

}
