#pragma once
#include "interface/UILogic/Buttons/OpenLevelPopupButton.h"

#include "engine/Task.h"

namespace Kestrane::GameLogic {

/// The level screen's way out: opens the leave confirmation.
class AreYouSureButton final : public OpenLevelPopupButton {
protected:
	void OnClickHandler() override;

private:
	static engine::Task<void> OpenAreYouSurePopup(IPopupServiceLevelFacade& facade);
};

}
