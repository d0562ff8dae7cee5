/*
 * Opens the lobby's out-of-lives and quest popups through the popup service. The quest popup takes
 * more work: once loaded it is given the quest giver and the stars displayer, its canvas is tied
 * to the main camera, and listeners are told that it is open. Because the lobby can end during the
 * load, the getter tests what is still alive before it touches either the popup or its own
 * members.
 */
#include "interface/UILogic/Popup/PopupServiceLobbyFacade.h"

#include "interface/UILogic/Popup/OutOfLivesPopup.h"
#include "interface/UILogic/Popup/QuestPopup.h"
#include "interface/QuestSystem/IQuestGiver.h"
#include "interface/UILogic/Counters/IStarsDisplayer.h"
#include "framework/Popup/IPopupService.h"

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/ui/Canvas.h"

namespace Kestrane::GameLogic {

using Infastructure::POPUP;
using Infastructure::PopupShow;

void PopupServiceLobbyFacade::InjectDependencies(engine::DiContainer& container)
{
	container.Invoke(this, &PopupServiceLobbyFacade::Construct);
}

void PopupServiceLobbyFacade::Construct(
	Infastructure::IPopupService& popupService, IQuestGiver& questGetter, IStarsDisplayer& starsDisplayer)
{
	_popupService = &popupService;
	_questGiver = &questGetter;
	_starsDisplayer = &starsDisplayer;
}

engine::Task<engine::Ref<OutOfLivesPopup>> PopupServiceLobbyFacade::GetOutOfLifesPopup()
{
	// An empty service reference ends the getter early with an empty result, without any wait.
	Infastructure::IPopupService* popupService = _popupService.Get();
	if (popupService == nullptr)
		co_return engine::Ref<OutOfLivesPopup>();
	engine::Ref<OutOfLivesPopup> popup =
		co_await popupService->ShowPopupAsync<OutOfLivesPopup>(POPUP::PopupOutOfLives, PopupShow::SHOW_OVER, {});
	co_return popup;
}

engine::Task<engine::Ref<QuestPopup>> PopupServiceLobbyFacade::GetQuestPopup()
{
	const engine::Ref<PopupServiceLobbyFacade> self(this);
	Infastructure::IPopupService* popupService = _popupService.Get();
	if (popupService == nullptr)
		co_return engine::Ref<QuestPopup>();
	engine::Ref<QuestPopup> popup =
		co_await popupService->ShowPopupAsync<QuestPopup>(POPUP::PopupQuests, PopupShow::SHOW_OVER, {});
	QuestPopup* shown = popup.Get();
	// Tested before any member is read, since _questGiver is a plain pointer held by this facade.
	if (!self) {
		// The lobby went away while the popup loaded: nobody is left to fill it, so it closes again.
		if (shown != nullptr)
			shown->Close();
		co_return engine::Ref<QuestPopup>();
	}
	if (shown == nullptr)
		co_return engine::Ref<QuestPopup>();
	shown->Init(*_questGiver, _starsDisplayer);
	if (auto* canvas = shown->gameObject().TryGetComponent<engine::Canvas>()) {
		// The canvas changes only when a main camera exists; otherwise it keeps the render mode it
		// came with.
		if (engine::Camera* camera = engine::Camera::TryGetMain(shown->runtime())) {
			canvas->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
			canvas->SetWorldCamera(camera);
			canvas->SetPlaneDistance(PLANE_DISTANCE);
		}
	}
	// Raised last, so listeners receive a popup whose rows are filled and whose canvas is set up.
	_onOpenedQuestPopup.Raise(*shown);
	co_return popup;
}

}
