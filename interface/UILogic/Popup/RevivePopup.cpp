/*
 * Passes the level's services on to the buttons of the revive popup, which do the actual work when
 * pressed.
 */
#include "interface/UILogic/Popup/RevivePopup.h"

#include "interface/UILogic/Buttons/GiveUpButton.h"
#include "interface/UILogic/Buttons/ReviveButton.h"

namespace Kestrane::GameLogic {

RevivePopup::RevivePopup(GiveUpButton* giveUp, const std::vector<ReviveButton*>& revives) : _giveUpButton(giveUp)
{
	for (ReviveButton* button : revives)
		reviveButtons.emplace_back(button);
}

GiveUpButton* RevivePopup::GetGiveUpButton() const { return _giveUpButton.Get(); }

void RevivePopup::SetGiveUpButton(GiveUpButton* button) { _giveUpButton = button; }

void RevivePopup::Init(ILevelStateChanger& levelStateChanger, IReviveService& reviveService)
{
	if (GiveUpButton* giveUp = _giveUpButton.Get())
		giveUp->Init(levelStateChanger);
	// Buttons that were null or have been destroyed are skipped, so the popup works with whichever
	// offers remain.
	for (const auto& handle : reviveButtons)
		if (ReviveButton* button = handle.Get())
			button->Init(reviveService);
}

}
