/*
 * Opens the quest popup through the lobby's popup facade. Presses before injection are ignored,
 * which also lets OpenQuestPopup use the facade without a check.
 */
#include "interface/UILogic/Buttons/OpenQuestPopupButton.h"

#include "interface/UILogic/Popup/IPopupServiceLobbyFacade.h"
#include "interface/UILogic/Popup/QuestPopup.h"

#include "engine/DiContainer.h"

namespace Kestrane::GameLogic {

void OpenQuestPopupButton::Constrcut(IPopupServiceLobbyFacade& popupServiceLobbyFacade)
{
	_popupServiceLobbyFacade = &popupServiceLobbyFacade;
}

void OpenQuestPopupButton::InjectDependencies(engine::DiContainer& container)
{
	ButtonWraper::InjectDependencies(container);
	container.Invoke(this, &OpenQuestPopupButton::Constrcut);
}

void OpenQuestPopupButton::OnClickHandler()
{
	if (_popupServiceLobbyFacade != nullptr)
		(void)OpenQuestPopup();
}

engine::Task<void> OpenQuestPopupButton::OpenQuestPopup()
{
	// The popup needs no setup from this button, so the returned reference is dropped.
	engine::Ref<QuestPopup> popup = co_await _popupServiceLobbyFacade->GetQuestPopup();
	(void)popup;
}

}
