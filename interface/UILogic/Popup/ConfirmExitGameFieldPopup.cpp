/*
 * Passes the level's state changer on to the confirm button, and does nothing if that button is
 * not there.
 */
#include "interface/UILogic/Popup/ConfirmExitGameFieldPopup.h"

#include "interface/UILogic/Buttons/GiveUpButton.h"

namespace Kestrane::GameLogic {

ConfirmExitGameFieldPopup::ConfirmExitGameFieldPopup(GiveUpButton* confirm) : confirmButton(confirm) {}

void ConfirmExitGameFieldPopup::Init(ILevelStateChanger& levelStateChanger)
{
	if (GiveUpButton* confirm = confirmButton.Get())
		confirm->Init(levelStateChanger);
}

}
