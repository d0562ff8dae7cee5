/*
 * Gates haptic taps behind a flag that starts off and travels to and from the player's save data.
 * Construct registers this object with the save service and Dispose takes it off again, so Dispose
 * has to run while that service still exists.
 */
#include "framework/SDK/Vibration/VibroService.h"

#include "engine/Log.h"
#include "framework/Infrastracture/Services/Saving/ISaveLoadService.h"
#include "framework/Infrastracture/Services/Saving/SaveData.h"

namespace Kestrane::Infastructure {

void VibroService::Construct(Services::ISaveLoadService& saveLoadService)
{
	_saveLoadService = &saveLoadService;
	saveLoadService.Register(static_cast<Services::ISaveReaderWriter*>(this));
}

void VibroService::InjectDependencies(engine::DiContainer& container)
{
	container.Invoke(this, &VibroService::Construct);
	// When nothing is bound this passes null and SetHaptics picks the built-in fallback, so
	// TryVibrate can call through the pointer unchecked.
	SetHaptics(container.TryResolve<IHaptics>());
}

bool VibroService::TryVibrate()
{
	if (IsEnable) {
		engine::Log::Info("Vibro");
		_haptics->LightImpact();
	}
	return IsEnable;
}

void VibroService::ReadSaveData(Services::SaveData& saveData)
{
	// Save data without settings leaves the current flag as it is.
	if (saveData.SettingsData == nullptr)
		return;
	IsEnable = saveData.SettingsData->Vibro;
	engine::Log::Info(IsEnable ? "True" : "False");
}

void VibroService::WriteSaveData(Services::SaveData& saveData)
{
	if (saveData.SettingsData == nullptr)
		saveData.SettingsData = std::make_shared<Services::SettingsData>();
	saveData.SettingsData->Vibro = IsEnable;
}

void VibroService::Dispose()
{
	if (_saveLoadService != nullptr)
		_saveLoadService->UnRegister(static_cast<Services::ISaveReaderWriter*>(this));
	// Clearing the pointer makes a second Dispose do nothing.
	_saveLoadService = nullptr;
}

}
