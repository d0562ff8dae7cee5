/*
 * Turns a won level into its rewards and the way back to the lobby. A change to the Win state
 * advances the level index, adds a star and asks for the win popup. The popup's claims, or the
 * fallback when there is no popup, lead to StartWaitToGoToLobby, which starts one delayed trip.
 * InjectDependencies must come before Initialize, which uses the state changer unchecked; Dispose
 * ends the listening.
 */
#include "interface/UILogic/WinOutcomeHandler.h"

#include "interface/UILogic/Buttons/ClaimAdsButton.h"
#include "interface/UILogic/LevelOutcome.h"
#include "interface/UILogic/Popup/IPopupServiceLevelFacade.h"
#include "interface/UILogic/Popup/WinPopup.h"
#include "framework/Data/EconomyConfig.h"
#include "framework/Economy/ICurrency.h"
#include "framework/Infrastracture/ICorountineRunner.h"
#include "framework/Infrastracture/IGameBehaviour.h"
#include "framework/Infrastracture/ILevelIndexChanger.h"
#include "framework/Infrastracture/Services/Saving/ISaveLoadService.h"
#include "framework/Popup/ButtonWraper.h"
#include "gameplay/LevelWinLose/ILevelStateChanger.h"

#include "engine/Log.h"
#include "engine/RoutineWaits.h"

namespace Kestrane::GameLogic {

void WinOutcomeHandler::Construct(ILevelStateChanger& levelStateChanger, IPopupServiceLevelFacade& popupService,
	Infastructure::IGameBehaviour& gameBehaviour, Infastructure::ILevelIndexChanger& levelIndexChanger,
	Infastructure::IStarCurrency& star, Infastructure::ICorountineRunner& corountineRunner)
{
	_levelStateChanger = &levelStateChanger;
	_popupService = &popupService;
	_gameBehaviour = &gameBehaviour;
	_levelIndexChanger = &levelIndexChanger;
	_star = &star;
	_corountineRunner = &corountineRunner;
}

void WinOutcomeHandler::InjectDependencies(engine::DiContainer& container)
{
	container.Invoke(this, &WinOutcomeHandler::Construct);
	// These four are looked up with TryResolve and checked for null before use, so the handler
	// also works in a container that lacks them.
	_levelOutcome = container.TryResolve<LevelOutcome>();
	_coins = container.TryResolve<Infastructure::ICoinCurrency>();
	_economyConfig = container.TryResolve<EconomyConfig>();
	_saveLoadService = container.TryResolve<Infastructure::Services::ISaveLoadService>();
}

void WinOutcomeHandler::Initialize()
{
	// A second Initialize must not add the handler again, or one win would be handled twice.
	if (_subscribed)
		return;
	_levelStateChanger->OnStateChanged().Add(this, &WinOutcomeHandler::OnStateChangedHandler);
	_subscribed = true;
}

void WinOutcomeHandler::Dispose()
{
	if (_subscribed)
		_levelStateChanger->OnStateChanged().Remove(this, &WinOutcomeHandler::OnStateChangedHandler);
	_subscribed = false;
}

void WinOutcomeHandler::OnStateChangedHandler()
{
	// The event carries no state, so it is read from the changer; changes to other states are
	// ignored here.
	if (_levelStateChanger->State() != LevelState::Win)
		return;
	// A level given up a moment ago (its lobby trip is under way) pays nothing more.
	if (_levelOutcome != nullptr && !_levelOutcome->TryTake())
		return;
	// Both happen before the popup is requested, so they do not depend on whether it appears or is
	// claimed.
	_levelIndexChanger->SetNextLevel();
	_star->Add(STARS_PER_WIN);
	(void)ShowWinPopup();
}

engine::Task<void> WinOutcomeHandler::ShowWinPopup()
{
	// Taken before the wait, because the handler may be destroyed while the popup loads; the test
	// after it then ends the task before any member is touched.
	const engine::Ref<WinOutcomeHandler> self(this);
	engine::Ref<WinPopup> popup = co_await _popupService->GetWinPopup();
	if (!self)
		co_return;
	if (WinPopup* shown = popup.Get()) {
		SubscribeClaims(*shown);
		co_return;
	}
	// Without its popup the win still counts: the plain claim is paid, stored, and the game moves on.
	engine::Log::Error(WinPopupFailed);
	// The payment needs both the currency and the config that holds the amount; if either is
	// missing, the save and the trip to the lobby still follow.
	if (_coins != nullptr && _economyConfig != nullptr)
		_coins->Add(_economyConfig->MoneyForWin);
	// Saved after the coins are added, so the stored state includes them.
	if (Infastructure::Services::ISaveLoadService* saveLoadService = _saveLoadService.Get())
		saveLoadService->Save();
	StartWaitToGoToLobby();
}

void WinOutcomeHandler::SubscribeClaims(WinPopup& popup)
{
	for (const auto& handle : popup.ClaimButtons()) {
		Infastructure::ButtonWraper* button = handle.Get();
		if (button == nullptr)
			continue;
		// The advertisement claim has settled only when its advertisement is over, not at the press.
		if (auto* ads = dynamic_cast<ClaimAdsButton*>(button))
			ads->OnAdvertisementOver.Add(this, &WinOutcomeHandler::OnClicked);
		else
			button->OnClicked.Add(this, &WinOutcomeHandler::OnClicked);
	}
}

void WinOutcomeHandler::OnClicked() { StartWaitToGoToLobby(); }

void WinOutcomeHandler::StartWaitToGoToLobby()
{
	// The flag is never cleared, so a second press, or a press on another claim button, does not
	// start a second trip.
	if (_waitStarted)
		return;
	_waitStarted = true;
	_corountineRunner->StartCoroutine(WaitToGoToLobby(engine::Ref<WinOutcomeHandler>(this)));
}

// Static, with a handle in place of this, so that the waiting routine does not rely on the handler
// still being alive.
engine::Routine WinOutcomeHandler::WaitToGoToLobby(engine::Ref<WinOutcomeHandler> handler)
{
	co_await engine::WaitForSeconds(WAIT_TO_GO_TO_LOBBY);
	// The level scene may have gone meanwhile; then the trip is already made.
	if (WinOutcomeHandler* alive = handler.Get())
		alive->GoToLoby();
}

void WinOutcomeHandler::GoToLoby()
{
	// The popup is closed first, while the level is still the current screen, and then the game
	// leaves for the lobby.
	_popupService->ClosePopup(Infastructure::POPUP::WinPopup);
	_gameBehaviour->GoToLoby();
}

}
