/*
 * Listens to a separate button component while enabled and answers its clicks with an info popup.
 * Enabling and disabling add and remove the handler, with a flag keeping the two in step. The
 * popup is filled in by a coroutine once the service delivers it.
 */
#include "interface/UILogic/Buttons/TabTempButton.h"

#include "framework/Popup/ButtonWraper.h"
#include "framework/Popup/IPopupService.h"
#include "framework/Popup/InfoPopup.h"

#include "engine/DiContainer.h"

namespace Kestrane::GameLogic {

TabTempButton::TabTempButton(Infastructure::ButtonWraper* button) : buttonWraper(button) {}

void TabTempButton::Constrcut(Infastructure::IPopupService& popupService) { _popupService = &popupService; }

void TabTempButton::InjectDependencies(engine::DiContainer& container)
{
	container.Invoke(this, &TabTempButton::Constrcut);
}

void TabTempButton::OnEnable()
{
	// The flag allows one subscription at a time, so a single press cannot open the tip twice.
	if (Infastructure::ButtonWraper* button = buttonWraper.Get(); button != nullptr && !_listening) {
		button->OnClicked.Add(this, &TabTempButton::OnClicked);
		_listening = true;
	}
}

void TabTempButton::OnDisable()
{
	if (Infastructure::ButtonWraper* button = buttonWraper.Get(); button != nullptr && _listening)
		button->OnClicked.Remove(this, &TabTempButton::OnClicked);
	// Cleared even if the button is already gone, so a later enable starts from a clean state.
	_listening = false;
}

void TabTempButton::OnClicked()
{
	if (_popupService != nullptr)
		(void)ShowComingSoon(*_popupService);
}

// Static: the tab may be gone when the popup arrives; the popup service is project-wide.
engine::Task<void> TabTempButton::ShowComingSoon(Infastructure::IPopupService& popupService)
{
	engine::Ref<Infastructure::InfoPopup> popup = co_await popupService.ShowPopupAsync<Infastructure::InfoPopup>(
		Infastructure::POPUP::PopupInfo, Infastructure::PopupShow::SHOW_OVER, {});
	// The reference may be empty after the wait, in which case no text is set.
	if (Infastructure::InfoPopup* shown = popup.Get())
		shown->ShowInfo(Infastructure::InfoPopupState::Tip, ComingSoon);
}

}
