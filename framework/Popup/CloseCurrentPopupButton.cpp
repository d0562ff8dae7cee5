#include "framework/Popup/CloseCurrentPopupButton.h"

#include "framework/Popup/Popup.h"

namespace Kestrane::Infastructure {

void CloseCurrentPopupButton::OnClickHandler()
{
	if (Popup* target = popup.Get())
		target->Close();
	ButtonWraper::OnClickHandler();
}

}
