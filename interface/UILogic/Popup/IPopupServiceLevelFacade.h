#pragma once
#include "framework/Popup/UIConstants.h"

#include "engine/Ref.h"
#include "engine/Task.h"

namespace Kestrane::GameLogic {

class BuyBoosterPopup;
class ConfirmExitGameFieldPopup;
class LevelFailedPopup;
class RevivePopup;
class SettingsPopup;
class WinPopup;

/// The level scene's way to its popups: each getter shows its popup over whatever is open, hands it the
/// level services it needs and yields it; an empty handle when the popup could not be shown.
class IPopupServiceLevelFacade {
public:
	virtual ~IPopupServiceLevelFacade() = default;
	/// Closes the current popup when it has this id; nothing otherwise.
	virtual void ClosePopup(Infastructure::POPUP popup) = 0;
	virtual engine::Task<engine::Ref<ConfirmExitGameFieldPopup>> GetAreYouSurePopup() = 0;
	/// The booster purchase popup; the booster button that asked gives it its booster.
	virtual engine::Task<engine::Ref<BuyBoosterPopup>> GetBoosterPopup() = 0;
	virtual engine::Task<engine::Ref<LevelFailedPopup>> GetLosePopup() = 0;
	virtual engine::Task<engine::Ref<RevivePopup>> GetRevivePopup() = 0;
	virtual engine::Task<engine::Ref<SettingsPopup>> GetSettingsPopup() = 0;
	virtual engine::Task<engine::Ref<WinPopup>> GetWinPopup() = 0;
};

}
