#pragma once
#include <SDL2/SDL_audio.h>

namespace engine {
class AudioSystem;
}

namespace engine::sdl {

/// The sound card, pulling float stereo from the core mixer on SDL's audio thread. Without a device the
/// game runs silent with a warning in the log.
class SdlAudioDevice final {
public:
	explicit SdlAudioDevice(AudioSystem& audio);
	~SdlAudioDevice();
	SdlAudioDevice(const SdlAudioDevice&) = delete;
	SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

	[[nodiscard]] bool open() const { return _device != 0; }

private:
	static void Pull(void* self, Uint8* stream, int bytes);

	AudioSystem& _audio;
	SDL_AudioDeviceID _device = 0;
	int _channels = 2;
	int _rate = 48000;
	bool _ownsSubsystem = false;
};

}
