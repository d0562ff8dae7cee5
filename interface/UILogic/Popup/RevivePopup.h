/*
 * Declares the popup that offers a revive or giving up; it holds references to its buttons and
 * hands them their services in Init.
 */
#pragma once
#include "framework/Popup/Popup.h"

#include "engine/Ref.h"

#include <vector>

namespace Kestrane::GameLogic {

class GiveUpButton;
class ILevelStateChanger;
class IReviveService;
class ReviveButton;

/// "Keep playing?": revive offers for coins and for an advertisement, or give the level up.
class RevivePopup final : public Infastructure::Popup {
public:
	RevivePopup() = default;
	RevivePopup(GiveUpButton* giveUp, const std::vector<ReviveButton*>& revives);

	// Call this once the buttons are set: a give-up button assigned later through SetGiveUpButton
	// is not initialised by it.
	void Init(ILevelStateChanger& levelStateChanger, IReviveService& reviveService);

	[[nodiscard]] GiveUpButton* GetGiveUpButton() const;
	void SetGiveUpButton(GiveUpButton* button);
	[[nodiscard]] const std::vector<engine::Ref<ReviveButton>>& ReviveButtons() const { return reviveButtons; }

private:
	engine::Ref<GiveUpButton> _giveUpButton;
	std::vector<engine::Ref<ReviveButton>> reviveButtons;
};

}
