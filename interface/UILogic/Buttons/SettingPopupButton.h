#pragma once
#include "framework/Popup/ButtonWraper.h"

namespace Kestrane::Infastructure {
class IPopupService;
}

namespace Kestrane::GameLogic {

/// Opens the settings popup over whatever is open; the press does not wait for it.
class SettingPopupButton final : public Infastructure::ButtonWraper {
public:
	void Constrcut(Infastructure::IPopupService& popupService);
	void InjectDependencies(engine::DiContainer& container) override;

protected:
	void OnClickHandler() override;

private:
	Infastructure::IPopupService* _popupService = nullptr;
};

}
