/*
 * On a press, the click handler starts a coroutine and returns without waiting for it. The
 * coroutine branches on the heart count, opening the popup or vibrating, loading and saving.
 * Injection has to come first, since it fills the service pointers used here.
 */
#include "interface/UILogic/Buttons/PlayButton.h"

#include "interface/UILogic/Popup/IPopupServiceLobbyFacade.h"
#include "interface/UILogic/Popup/OutOfLivesPopup.h"
#include "framework/Heart/IHearthService.h"
#include "framework/Infrastracture/IGameBehaviour.h"
#include "framework/Infrastracture/Services/Saving/ISaveLoadService.h"
#include "framework/SDK/Vibration/IVibroService.h"

#include "engine/DiContainer.h"

namespace Kestrane::GameLogic {

void PlayButton::Construct(Infastructure::IGameBehaviour& gameBehaviour,
	Infastructure::Services::ISaveLoadService& saveLoadService, Infastructure::IHearthService& hearthService,
	IPopupServiceLobbyFacade& popupServiceLobbyFacade, Infastructure::IVibroService& vibroService)
{
	_gameBehaviour = &gameBehaviour;
	_saveLoadService = &saveLoadService;
	_hearthService = &hearthService;
	_popupServiceLobbyFacade = &popupServiceLobbyFacade;
	_vibroService = &vibroService;
}

void PlayButton::InjectDependencies(engine::DiContainer& container)
{
	ButtonWraper::InjectDependencies(container);
	container.Invoke(this, &PlayButton::Construct);
}

void PlayButton::OnClickHandler()
{
	// Construct sets the five pointers together, so testing this one covers the others; a press
	// before injection does nothing.
	if (_hearthService != nullptr)
		Play().Forget();
}

engine::Task<void> PlayButton::Play()
{
	// Zero hearts ends here with the popup: no vibration, load or save follows.
	if (_hearthService->Count() <= 0) {
		engine::Ref<OutOfLivesPopup> popup = co_await _popupServiceLobbyFacade->GetOutOfLifesPopup();
		(void)popup;
		co_return;
	}
	_vibroService->TryVibrate();
	_gameBehaviour->LoadLevel();
	_saveLoadService->Save();
}

}
