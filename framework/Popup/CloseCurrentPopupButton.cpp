/*
 * Closes the assigned popup on a press; the Ref is tested first, so a press after the popup has
 * gone closes nothing.
 */
#include "framework/Popup/CloseCurrentPopupButton.h"

#include "framework/Popup/Popup.h"

namespace Kestrane::Infastructure {

CloseCurrentPopupButton::CloseCurrentPopupButton(Popup* popup) : popup(popup) {}

void CloseCurrentPopupButton::SetPopup(Popup* target) { popup = target; }

void CloseCurrentPopupButton::OnClickHandler()
{
	if (Popup* target = popup.Get())
		target->Close();
	ButtonWraper::OnClickHandler();
}

}
