/*
 * Opens the level scene's popups through the popup service and hands them back to the caller.
 * Construct stores the services that the container supplies, and each getter is a coroutine that
 * asks for one popup by its key and waits for it. The exit, lose and revive popups are then given
 * level services through their Init, while the booster, settings and win popups are returned just
 * as they arrived. Injection has to run before the getters and ClosePopup, because they use the
 * stored services directly.
 */
#include "interface/UILogic/Popup/PopupServiceLevelFacade.h"

#include "interface/UILogic/Popup/BuyBoosterPopup.h"
#include "interface/UILogic/Popup/ConfirmExitGameFieldPopup.h"
#include "interface/UILogic/Popup/LevelFailedPopup.h"
#include "interface/UILogic/Popup/RevivePopup.h"
#include "interface/UILogic/Popup/SettingsPopup.h"
#include "interface/UILogic/Popup/WinPopup.h"
#include "framework/Infrastracture/ILevelIndexChanger.h"
#include "framework/Popup/IPopupService.h"
#include "gameplay/IReviveService.h"
#include "gameplay/LevelWinLose/ILevelStateChanger.h"

#include "engine/DiContainer.h"

#include <cassert>

namespace Kestrane::GameLogic {

using Infastructure::POPUP;
using Infastructure::PopupShow;

void PopupServiceLevelFacade::InjectDependencies(engine::DiContainer& container)
{
	container.Invoke(this, &PopupServiceLevelFacade::Construct);
}

void PopupServiceLevelFacade::Construct(Infastructure::IPopupService& popupService,
	Infastructure::ILevelIndexChanger& levelIndexChanger, ILevelStateChanger& levelStateChanger,
	IReviveService& reviveService)
{
	// Only addresses are kept, so the services must outlive this facade.
	_popupService = &popupService;
	_levelIndexChanger = &levelIndexChanger;
	_levelStateChanger = &levelStateChanger;
	_reviveService = &reviveService;
}

void PopupServiceLevelFacade::ClosePopup(POPUP popup)
{
	// With NDEBUG defined the assert vanishes, so injecting first stays a duty of whoever sets up
	// the scene.
	assert(_popupService != nullptr && "the level popup facade is used before its injection");
	_popupService->ClosePopup(popup);
}

// Each getter checks, after its wait, that the popup arrived and that this scene service still exists:
// the level scene can end while a popup loads.

engine::Task<engine::Ref<ConfirmExitGameFieldPopup>> PopupServiceLevelFacade::GetAreYouSurePopup()
{
	// Taken before the wait, because this object may be destroyed while the coroutine is suspended
	// and a plain `this` could not show it.
	const engine::Ref<PopupServiceLevelFacade> self(this);
	engine::Ref<ConfirmExitGameFieldPopup> popup = co_await _popupService->ShowPopupAsync<ConfirmExitGameFieldPopup>(
		POPUP::PopupAreYouSure, PopupShow::SHOW_OVER, {});
	ConfirmExitGameFieldPopup* shown = popup.Get();
	// Both tests must pass before Init: the first protects the popup call, the second the read of
	// _levelStateChanger, which is a member of this facade.
	if (shown == nullptr || !self)
		co_return engine::Ref<ConfirmExitGameFieldPopup>();
	shown->Init(*_levelStateChanger);
	co_return popup;
}

engine::Task<engine::Ref<BuyBoosterPopup>> PopupServiceLevelFacade::GetBoosterPopup()
{
	// Nothing of the facade is read after the wait, so no reference to itself is held here. The
	// result may be empty, and the caller has to test it.
	engine::Ref<BuyBoosterPopup> popup =
		co_await _popupService->ShowPopupAsync<BuyBoosterPopup>(POPUP::PopupBoosters, PopupShow::SHOW_OVER, {});
	co_return popup;
}

engine::Task<engine::Ref<LevelFailedPopup>> PopupServiceLevelFacade::GetLosePopup()
{
	const engine::Ref<PopupServiceLevelFacade> self(this);
	engine::Ref<LevelFailedPopup> popup =
		co_await _popupService->ShowPopupAsync<LevelFailedPopup>(POPUP::PopupLose, PopupShow::SHOW_OVER, {});
	LevelFailedPopup* shown = popup.Get();
	if (shown == nullptr || !self)
		co_return engine::Ref<LevelFailedPopup>();
	shown->Init(*_levelIndexChanger);
	co_return popup;
}

engine::Task<engine::Ref<RevivePopup>> PopupServiceLevelFacade::GetRevivePopup()
{
	const engine::Ref<PopupServiceLevelFacade> self(this);
	engine::Ref<RevivePopup> popup =
		co_await _popupService->ShowPopupAsync<RevivePopup>(POPUP::PopupKeepPlaying, PopupShow::SHOW_OVER, {});
	RevivePopup* shown = popup.Get();
	if (shown == nullptr || !self)
		co_return engine::Ref<RevivePopup>();
	// The level state changer ends up at the give-up button and the revive service at the revive
	// buttons.
	shown->Init(*_levelStateChanger, *_reviveService);
	co_return popup;
}

engine::Task<engine::Ref<SettingsPopup>> PopupServiceLevelFacade::GetSettingsPopup()
{
	engine::Ref<SettingsPopup> popup =
		co_await _popupService->ShowPopupAsync<SettingsPopup>(POPUP::PopupSettings, PopupShow::SHOW_OVER, {});
	co_return popup;
}

engine::Task<engine::Ref<WinPopup>> PopupServiceLevelFacade::GetWinPopup()
{
	engine::Ref<WinPopup> popup = co_await _popupService->ShowPopupAsync<WinPopup>(POPUP::WinPopup, PopupShow::SHOW_OVER, {});
	co_return popup;
}

}
