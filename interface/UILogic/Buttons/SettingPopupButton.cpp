/*
 * A press asks the injected popup service for the settings popup; before injection it does
 * nothing.
 */
#include "interface/UILogic/Buttons/SettingPopupButton.h"

#include "framework/Popup/IPopupService.h"

#include "engine/DiContainer.h"

namespace Kestrane::GameLogic {

void SettingPopupButton::Constrcut(Infastructure::IPopupService& popupService) { _popupService = &popupService; }

void SettingPopupButton::InjectDependencies(engine::DiContainer& container)
{
	ButtonWraper::InjectDependencies(container);
	container.Invoke(this, &SettingPopupButton::Constrcut);
}

void SettingPopupButton::OnClickHandler()
{
	// The result is dropped on purpose: nothing here needs the popup once it has been requested.
	if (_popupService != nullptr)
		(void)_popupService->ShowPopupAsync(Infastructure::POPUP::PopupSettings, Infastructure::PopupShow::SHOW_OVER, {});
}

}
