/*
 * Turns a press into a request for the leave confirmation through the level's popup facade, and
 * ignores the press while no facade has been injected.
 */
#include "interface/UILogic/Buttons/AreYouSureButton.h"

#include "interface/UILogic/Popup/ConfirmExitGameFieldPopup.h"
#include "interface/UILogic/Popup/IPopupServiceLevelFacade.h"

namespace Kestrane::GameLogic {

void AreYouSureButton::OnClickHandler()
{
	if (PopupServiceLevelFacade != nullptr)
		(void)OpenAreYouSurePopup(*PopupServiceLevelFacade);
}

engine::Task<void> AreYouSureButton::OpenAreYouSurePopup(IPopupServiceLevelFacade& facade)
{
	// The result is dropped, as nothing needs setting on the popup.
	engine::Ref<ConfirmExitGameFieldPopup> popup = co_await facade.GetAreYouSurePopup();
	(void)popup;
}

}
