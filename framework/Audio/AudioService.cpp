/*
 * Plays sounds by key through the provider's effects and music sources and keeps the player's
 * sound and music flags. A key is resolved to a row of the collection, whose clip goes to one of
 * the two sources. The sound flag acts through the mixer's master volume. Construct registers the
 * service with the save service, which exchanges the flags through ReadSaveData and WriteSaveData
 * until OnDestroy unregisters it.
 */
#include "framework/Audio/AudioService.h"

#include "engine/DiContainer.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Runtime.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "framework/Audio/AudioProvider.h"
#include "framework/Infrastracture/Services/Saving/ISaveLoadService.h"
#include "framework/Infrastracture/Services/Saving/SaveData.h"

namespace Kestrane::Audio {

namespace {
constexpr const char* ClipMissing = "Audio clip is null";
}

// A null collection is replaced by an empty one, so the other methods can dereference
// `_collection` without a check.
AudioService::AudioService(AudioProvider* audioProvider, std::shared_ptr<const AudioCollection> collection)
	: _audioProvider(audioProvider)
	, _collection(collection != nullptr ? std::move(collection) : std::make_shared<const AudioCollection>())
{
}

AudioService::~AudioService() = default;

void AudioService::OnDestroy()
{
	// The save service keeps plain pointers, so a destroyed audio object must leave its lists.
	if (_saveLoadService != nullptr)
		_saveLoadService->UnRegister(static_cast<Infastructure::Services::ISaveReaderWriter*>(this));
	_saveLoadService = nullptr;
}

void AudioService::Awake()
{
	if (AudioProvider* provider = _audioProvider.Get())
		_mixer = provider->Mixer();
}

void AudioService::Construct(Infastructure::Services::ISaveLoadService& saveLoadService)
{
	// A repeated call is ignored, so the service registers once and later unregisters from that
	// same save service.
	if (_saveLoadService != nullptr)
		return;
	_saveLoadService = &saveLoadService;
	saveLoadService.Register(static_cast<Infastructure::Services::ISaveReaderWriter*>(this));
}

void AudioService::InjectDependencies(engine::DiContainer& container)
{
	container.Invoke(this, &AudioService::Construct);
}

void AudioService::Play(const std::string& key)
{
	Play(_collection->GetMappingByKey(key));
}

void AudioService::Play(const SoundMapping* mapping)
{
	AudioProvider* provider = _audioProvider.Get();
	engine::AudioSource* source = provider != nullptr ? provider->SfxSource() : nullptr;
	// An unknown key arrives here as a null mapping, so it gives the same warning as a row without
	// a clip or a missing source.
	if (mapping == nullptr || mapping->Clip == nullptr || source == nullptr) {
		engine::Log::Warning(ClipMissing);
		return;
	}
	// The effects source is shared, so the pitch of this play also retunes one-shots still sounding.
	const float spread = mapping->pitchRandomisation;
	// A pitchRandomisation of 0.1 gives a pitch between 0.9 and 1.1; 0 leaves it at 1.
	source->SetPitch(1.0F + runtime().random().Range(-spread, spread));
	source->PlayOneShot(mapping->Clip);
}

void AudioService::PlayAsMusic(const std::string& key)
{
	const SoundMapping* mapping = _collection->GetMappingByKey(key);
	AudioProvider* provider = _audioProvider.Get();
	engine::AudioSource* source = provider != nullptr ? provider->MusicSource() : nullptr;
	if (mapping == nullptr || mapping->Clip == nullptr || source == nullptr) {
		engine::Log::Warning(ClipMissing);
		return;
	}
	// The current clip is not compared with the new one, so asking for the track already playing
	// also stops and starts it.
	source->Stop();
	source->SetClip(mapping->Clip);
	source->Play();
}

void AudioService::ChangeSoundState(bool state)
{
	_soundState = state;
	SetMute(!state);
}

void AudioService::ChangeMusicState(bool state)
{
	_musicState = state;
}

void AudioService::SetMute(bool isMuted)
{
	// The mixer is looked up again in case Awake has not run yet or found no provider. If there is
	// still none, the volume stays as it is, though callers have already stored their flag.
	if (_mixer == nullptr)
		if (AudioProvider* provider = _audioProvider.Get())
			_mixer = provider->Mixer();
	if (_mixer != nullptr)
		_mixer->SetFloat(AudioProvider::MasterVolume, isMuted ? MutedDecibels : UnmutedDecibels);
}

void AudioService::ReadSaveData(Infastructure::Services::SaveData& saveData)
{
	_settingsData = saveData.SettingsData;
	// A save without settings leaves both flags and the mixer volume unchanged.
	if (_settingsData == nullptr)
		return;
	_soundState = _settingsData->Sound;
	SetMute(!_soundState);
	_musicState = _settingsData->Music;
}

void AudioService::WriteSaveData(Infastructure::Services::SaveData& saveData)
{
	// Existing settings are updated in place, so their other members survive; a new object is made
	// only when the save has none.
	if (saveData.SettingsData == nullptr)
		saveData.SettingsData = std::make_shared<Infastructure::Services::SettingsData>();
	saveData.SettingsData->Sound = _soundState;
	saveData.SettingsData->Music = _musicState;
}

}
