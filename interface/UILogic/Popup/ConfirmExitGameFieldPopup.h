#pragma once
#include "framework/Popup/Popup.h"

#include "engine/Ref.h"

namespace Kestrane::GameLogic {

class GiveUpButton;
class ILevelStateChanger;

/// "Leave the level?": its confirm button gives the level up; its "No" button closes it.
class ConfirmExitGameFieldPopup final : public Infastructure::Popup {
public:
	ConfirmExitGameFieldPopup() = default;
	explicit ConfirmExitGameFieldPopup(GiveUpButton* confirm);

	void Init(ILevelStateChanger& levelStateChanger);

private:
	engine::Ref<GiveUpButton> confirmButton;
};

}
