/*
 * Declares the level scene's implementation of the popup facade interface. The container passes
 * the services to Construct, after which callers await a getter for a popup and use ClosePopup to
 * dismiss one by its key.
 */
#pragma once
#include "interface/UILogic/Popup/IPopupServiceLevelFacade.h"

#include "engine/Ref.h"

namespace engine {
class DiContainer;
}
namespace Kestrane::Infastructure {
class ILevelIndexChanger;
class IPopupService;
}

namespace Kestrane::GameLogic {

class ILevelStateChanger;
class IReviveService;

/// The level scene's popup getters. An engine object, so that a getter whose popup arrives after the
/// scene has gone can tell and hand back nothing.
class PopupServiceLevelFacade final : public IPopupServiceLevelFacade, public engine::Object {
public:
	void InjectDependencies(engine::DiContainer& container);
	void Construct(Infastructure::IPopupService& popupService, Infastructure::ILevelIndexChanger& levelIndexChanger,
		ILevelStateChanger& levelStateChanger, IReviveService& reviveService);

	void ClosePopup(Infastructure::POPUP popup) override;
	// This getter and the others return a task, so the popup exists only once the task has been
	// awaited, and the reference it yields can be empty.
	engine::Task<engine::Ref<ConfirmExitGameFieldPopup>> GetAreYouSurePopup() override;
	engine::Task<engine::Ref<BuyBoosterPopup>> GetBoosterPopup() override;
	engine::Task<engine::Ref<LevelFailedPopup>> GetLosePopup() override;
	engine::Task<engine::Ref<RevivePopup>> GetRevivePopup() override;
	engine::Task<engine::Ref<SettingsPopup>> GetSettingsPopup() override;
	engine::Task<engine::Ref<WinPopup>> GetWinPopup() override;

private:
	// Borrowed services, null until Construct runs and not deleted here. The getters use them
	// without a null test.
	Infastructure::IPopupService* _popupService = nullptr;
	Infastructure::ILevelIndexChanger* _levelIndexChanger = nullptr;
	ILevelStateChanger* _levelStateChanger = nullptr;
	IReviveService* _reviveService = nullptr;
};

}
