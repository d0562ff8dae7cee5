/*
 * Opens the default output device and lets SDL call Pull on its audio thread whenever it wants
 * samples, which the mixer writes straight into SDL's buffer. If either opening step fails,
 * `_device` stays 0 and no callback runs.
 */
#include "SdlAudioDevice.h"

#include "engine/AudioSystem.h"
#include "engine/Log.h"

#include <SDL2/SDL.h>

#include <span>
#include <string>

namespace engine::sdl {

SdlAudioDevice::SdlAudioDevice(AudioSystem& audio) : _audio(audio)
{
	if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
		Log::Warning(std::string("No sound: the audio system cannot start (") + SDL_GetError() + ")");
		return;
	}
	_ownsSubsystem = true;
	SDL_AudioSpec wanted{};
	wanted.freq = 48000;
	wanted.format = AUDIO_F32SYS;
	wanted.channels = 2;
	wanted.samples = 1024;
	wanted.callback = &SdlAudioDevice::Pull;
	wanted.userdata = this;
	SDL_AudioSpec obtained{};
	// Rate and channel count may come back changed, but not the format, so Pull can rely on
	// floats.
	_device =
		SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
	if (_device == 0) {
		Log::Warning(std::string("No sound: no audio device can be opened (") + SDL_GetError() + ")");
		return;
	}
	// Stored while the device is still paused, because Pull reads both once it runs.
	_rate = obtained.freq;
	_channels = obtained.channels;
	SDL_PauseAudioDevice(_device, 0);
}

SdlAudioDevice::~SdlAudioDevice()
{
	if (_device != 0)
		SDL_CloseAudioDevice(_device);
	if (_ownsSubsystem)
		SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioDevice::Pull(void* self, Uint8* stream, int bytes)
{
	auto& device = *static_cast<SdlAudioDevice*>(self);
	// SDL counts bytes: 1024 stereo frames are 8192 bytes, hence 2048 floats.
	const std::span<float> out(reinterpret_cast<float*>(stream), static_cast<std::size_t>(bytes) / sizeof(float));
	device._audio.Mix(out, device._channels, device._rate);
}

}
