#pragma once
#include "framework/Popup/Popup.h"

#include "engine/Ref.h"

namespace Kestrane::Infastructure {
class IVibroService;
namespace Services {
class IPersistancePlayerDataService;
}
}

namespace Kestrane::GameLogic {

class ToggleButton;

/// The sound and vibration switches. They open on the services' live settings, so reopening the popup
/// before the next save shows what the player chose last, not what was saved.
class SettingsPopup final : public Infastructure::Popup {
public:
	SettingsPopup() = default;
	SettingsPopup(ToggleButton* sounds, ToggleButton* haptics);

	void Construct(Infastructure::IVibroService& vibroService,
		Infastructure::Services::IPersistancePlayerDataService& saveLoadService);
	void InjectDependencies(engine::DiContainer& container) override;

protected:
	void Awake() override;
	void OnDestroy() override;

private:
	void OnSoundsStateChangedHandler(bool state);
	void OnHapticsStateChangedHandler(bool state);
	[[nodiscard]] bool SavedSound() const;

	engine::Ref<ToggleButton> soundsToggleButton;
	engine::Ref<ToggleButton> hapticsToggleButton;
	Infastructure::IVibroService* _vibroService = nullptr;
	Infastructure::Services::IPersistancePlayerDataService* _saveLoadService = nullptr;
	bool _listening = false;
};

}
