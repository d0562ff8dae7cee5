#include "framework/Audio/AudioProvider.h"

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"

namespace Kestrane::Audio {

AudioProvider::AudioProvider(
	engine::AudioSource* sfxSource, engine::AudioSource* musicSource, std::shared_ptr<engine::AudioMixer> mixer)
	: sfxSource(sfxSource), musicSource(musicSource), mixer(std::move(mixer))
{
}

void AudioProvider::Awake()
{
	// The sources play for the whole run, so their object outlives every scene.
	if (gameObject().transform().parent() == nullptr)
		runtime().DontDestroyOnLoad(gameObject());
}

}
