/*
 * Declares a button that starts an asynchronous popup request on a press and does not wait for it.
 */
#pragma once
#include "framework/Popup/ButtonWraper.h"

#include "engine/Task.h"

namespace Kestrane::GameLogic {

class IPopupServiceLobbyFacade;

/// The lobby button that opens the quest popup.
class OpenQuestPopupButton final : public Infastructure::ButtonWraper {
public:
	void Constrcut(IPopupServiceLobbyFacade& popupServiceLobbyFacade);
	void InjectDependencies(engine::DiContainer& container) override;

protected:
	void OnClickHandler() override;

private:
	// Requires a non-null facade; OnClickHandler checks it before calling.
	engine::Task<void> OpenQuestPopup();

	IPopupServiceLobbyFacade* _popupServiceLobbyFacade = nullptr;
};

}
