#pragma once
#include "engine/DiContainer.h"
#include "framework/Infrastracture/Services/Saving/ISaveReader.h"
#include "framework/SDK/Vibration/IHaptics.h"
#include "framework/SDK/Vibration/IVibroService.h"

namespace Kestrane::Infastructure::Services {
class ISaveLoadService;
}

namespace Kestrane::Infastructure {

/// Vibration with the player's setting, kept in the saved progress. Bound by all its interfaces
/// (IVibroService, IInitializable, IDisposable); it registers with the save service when injected.
class VibroService final : public IVibroService,
						   public Services::ISaveReaderWriter,
						   public engine::IInitializable,
						   public engine::IDisposable {
public:
	VibroService() = default;

	void Construct(Services::ISaveLoadService& saveLoadService);
	/// Construct, plus the device's haptics when the scope binds IHaptics.
	void InjectDependencies(engine::DiContainer& container);

	bool TryVibrate() override;
	void TurnOff() override { IsEnable = false; }
	void TurnOn() override { IsEnable = true; }

	void ReadSaveData(Services::SaveData& saveData) override;
	void WriteSaveData(Services::SaveData& saveData) override;
	void Initialize() override {}
	void Dispose() override;

	void SetHaptics(IHaptics* haptics) { _haptics = haptics != nullptr ? haptics : &_fallbackHaptics; }
	[[nodiscard]] bool IsEnabled() const override { return IsEnable; }

private:
	bool IsEnable = false;
	Services::ISaveLoadService* _saveLoadService = nullptr;
	LoggedHaptics _fallbackHaptics;
	IHaptics* _haptics = &_fallbackHaptics;
};

}
