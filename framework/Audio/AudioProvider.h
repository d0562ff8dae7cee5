#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"

#include <memory>

namespace engine {
class AudioMixer;
class AudioSource;
}

namespace Kestrane::Audio {

/// The game's two audio sources and its mixer (with "MasterVolume"), on an object kept across scene loads.
class AudioProvider final : public engine::Component {
public:
	static constexpr const char* MasterVolume = "MasterVolume";

	AudioProvider(engine::AudioSource* sfxSource, engine::AudioSource* musicSource,
		std::shared_ptr<engine::AudioMixer> mixer);

	[[nodiscard]] engine::AudioSource* SfxSource() const { return sfxSource.Get(); }
	[[nodiscard]] engine::AudioSource* MusicSource() const { return musicSource.Get(); }
	[[nodiscard]] engine::AudioMixer* Mixer() const { return mixer.get(); }

protected:
	void Awake() override;

private:
	engine::Ref<engine::AudioSource> sfxSource;
	engine::Ref<engine::AudioSource> musicSource;
	std::shared_ptr<engine::AudioMixer> mixer;
};

}
