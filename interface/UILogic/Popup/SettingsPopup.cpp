/*
 * Connects the sound and vibration switches to the services behind them. Injection sets each
 * switch to the current setting, Awake starts listening to the switches, and from then on a change
 * goes straight to the audio or vibration service. Nothing is written to the save data here; it is
 * only read, as a fallback for the sound state.
 */
#include "interface/UILogic/Popup/SettingsPopup.h"

#include "interface/UILogic/Popup/ToggleButton.h"
#include "framework/Audio/AudioService.h"
#include "framework/Infrastracture/Services/Saving/IPersistancePlayerDataService.h"
#include "framework/Infrastracture/Services/Saving/SaveData.h"
#include "framework/SDK/Vibration/IVibroService.h"

#include "engine/DiContainer.h"

namespace Kestrane::GameLogic {

SettingsPopup::SettingsPopup(ToggleButton* sounds, ToggleButton* haptics)
	: soundsToggleButton(sounds), hapticsToggleButton(haptics)
{
}

void SettingsPopup::Construct(Infastructure::IVibroService& vibroService,
	Infastructure::Services::IPersistancePlayerDataService& saveLoadService)
{
	_vibroService = &vibroService;
	_saveLoadService = &saveLoadService;
	// The services hold the player's latest choice; the saved tree only catches up at the next save.
	const bool sound = _audioService != nullptr ? _audioService->soundState() : SavedSound();
	if (ToggleButton* sounds = soundsToggleButton.Get())
		sounds->ChangeState(sound);
	if (ToggleButton* haptics = hapticsToggleButton.Get())
		haptics->ChangeState(vibroService.IsEnabled());
}

void SettingsPopup::InjectDependencies(engine::DiContainer& container)
{
	// The base class gets its services first, because Construct reads _audioService, which is
	// inherited.
	Popup::InjectDependencies(container);
	container.Invoke(this, &SettingsPopup::Construct);
}

void SettingsPopup::Awake()
{
	// Guards against adding the handlers twice, which would run them twice for each change.
	if (_listening)
		return;
	if (ToggleButton* sounds = soundsToggleButton.Get())
		sounds->OnStateChanged.Add(this, &SettingsPopup::OnSoundsStateChangedHandler);
	if (ToggleButton* haptics = hapticsToggleButton.Get())
		haptics->OnStateChanged.Add(this, &SettingsPopup::OnHapticsStateChangedHandler);
	_listening = true;
}

void SettingsPopup::OnDestroy()
{
	// The switches are reached through references that may be empty by now, so each is tested
	// before its handler is removed.
	if (ToggleButton* sounds = soundsToggleButton.Get())
		sounds->OnStateChanged.Remove(this, &SettingsPopup::OnSoundsStateChangedHandler);
	if (ToggleButton* haptics = hapticsToggleButton.Get())
		haptics->OnStateChanged.Remove(this, &SettingsPopup::OnHapticsStateChangedHandler);
	// Cleared so that a later Awake would connect the handlers again.
	_listening = false;
}

void SettingsPopup::OnSoundsStateChangedHandler(bool state)
{
	if (_audioService != nullptr)
		_audioService->ChangeSoundState(state);
}

void SettingsPopup::OnHapticsStateChangedHandler(bool state)
{
	if (_vibroService == nullptr)
		return;
	if (state)
		_vibroService->TurnOn();
	else
		_vibroService->TurnOff();
}

// Sound counts as on unless a saved setting says otherwise: a missing service, save tree or
// settings block gives true, and only a stored false gives false.
bool SettingsPopup::SavedSound() const
{
	const auto& tree = _saveLoadService != nullptr ? _saveLoadService->SaveData() : nullptr;
	return tree == nullptr || tree->SettingsData == nullptr || tree->SettingsData->Sound;
}

}
