#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "framework/Audio/AudioCollection.h"
#include "framework/Infrastracture/Services/Saving/ISaveReader.h"

#include <memory>
#include <string>

namespace engine {
class AudioMixer;
class DiContainer;
}
namespace Kestrane::Infastructure::Services {
class ISaveLoadService;
struct SettingsData;
}

namespace Kestrane::Audio {

class AudioProvider;

/// Plays sounds (one-shots with a random pitch per row) and music by key, and applies the sound
/// setting as a master mute of the mixer at -80 dB. The music flag is kept and saved but silences
/// nothing. Bound project-wide as itself, created at once.
class AudioService final : public engine::Component, public Infastructure::Services::ISaveReaderWriter {
public:
	static constexpr float MutedDecibels = -80.0F;
	static constexpr float UnmutedDecibels = 0.0F;

	AudioService(AudioProvider* audioProvider, std::shared_ptr<const AudioCollection> collection);
	~AudioService() override;

	void Construct(Infastructure::Services::ISaveLoadService& saveLoadService);
	void InjectDependencies(engine::DiContainer& container) override;

	void Play(const std::string& key);
	void Play(const SoundMapping* mapping);
	void PlayAsMusic(const std::string& key);
	void ChangeSoundState(bool state);
	void ChangeMusicState(bool state);
	void SetMute(bool isMuted);

	void ReadSaveData(Infastructure::Services::SaveData& saveData) override;
	void WriteSaveData(Infastructure::Services::SaveData& saveData) override;

	[[nodiscard]] bool soundState() const { return _soundState; }
	[[nodiscard]] bool musicState() const { return _musicState; }
	[[nodiscard]] const AudioCollection& collection() const { return *_collection; }
	[[nodiscard]] AudioProvider* provider() const { return _audioProvider.Get(); }

protected:
	void Awake() override;
	void OnDestroy() override;

private:
	engine::Ref<AudioProvider> _audioProvider;
	std::shared_ptr<const AudioCollection> _collection;
	std::shared_ptr<Infastructure::Services::SettingsData> _settingsData;
	engine::AudioMixer* _mixer = nullptr;
	Infastructure::Services::ISaveLoadService* _saveLoadService = nullptr;
	bool _soundState = true;
	bool _musicState = true;
};

}
