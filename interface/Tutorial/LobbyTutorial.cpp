#include "interface/Tutorial/LobbyTutorial.h"

#include "interface/UILogic/Popup/IPopupServiceLobbyFacade.h"
#include "interface/UILogic/Popup/QuestPopup.h"
#include "framework/Infrastracture/Services/Saving/IPersistancePlayerDataService.h"
#include "framework/Infrastracture/Services/Saving/SaveData.h"

#include "engine/DiContainer.h"
#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <memory>

namespace Kestrane::GameLogic {

LobbyTutorial::LobbyTutorial(engine::RectTransform* handRect, engine::RectTransform* questButton, engine::Vector3 toBuy)
	: hand(handRect), buttonQuest(questButton), anchoredPositionToBuy(toBuy)
{
}

void LobbyTutorial::Construct(Infastructure::Services::IPersistancePlayerDataService& persistancePlayerDataService,
	IPopupServiceLobbyFacade& popupService)
{
	_persistancePlayerDataService = &persistancePlayerDataService;
	_popupService = &popupService;
	const auto& tree = persistancePlayerDataService.SaveData();
	if (tree == nullptr) {
		gameObject().SetActive(false);
		return;
	}
	if (tree->TutorialData == nullptr)
		tree->TutorialData = std::make_shared<Infastructure::Services::TutorialData>();
	if (tree->TutorialData->IsLobbyTutorialShowed) {
		gameObject().SetActive(false);
		return;
	}
	// Set when it starts, so a lobby left halfway does not show it again once the progress is saved.
	tree->TutorialData->IsLobbyTutorialShowed = true;
	if (!_listening) {
		popupService.OnOpenedQuestPopup().Add(this, &LobbyTutorial::OnOpenedQuestPopupHandler);
		_listening = true;
	}
}

void LobbyTutorial::InjectDependencies(engine::DiContainer& container)
{
	container.Invoke(this, &LobbyTutorial::Construct);
}

void LobbyTutorial::Start() { PointAtQuestButton(); }

// The lobby HUD grows in after the scene starts, so the hand keeps to the quest button until the popup
// opens instead of staying where the button stood on the first frame.
void LobbyTutorial::LateUpdate()
{
	if (!_atBuyPosition)
		PointAtQuestButton();
}

void LobbyTutorial::PointAtQuestButton()
{
	engine::RectTransform* pointer = hand.Get();
	const engine::RectTransform* button = buttonQuest.Get();
	if (pointer != nullptr && button != nullptr)
		pointer->SetScreenPosition(button->screenPosition());
}

void LobbyTutorial::OnOpenedQuestPopupHandler(QuestPopup& popup)
{
	_atBuyPosition = true;
	if (engine::RectTransform* pointer = hand.Get())
		pointer->SetAnchoredPosition({anchoredPositionToBuy.x, anchoredPositionToBuy.y});
	if (Infastructure::Popup* previous = _questPopup.Get())
		previous->OnPopupClosed.Remove(this, &LobbyTutorial::OnPopupClosedHandler);
	_questPopup = &popup;
	popup.OnPopupClosed.Add(this, &LobbyTutorial::OnPopupClosedHandler);
}

void LobbyTutorial::OnPopupClosedHandler(Infastructure::Popup& popup)
{
	// The popup raises its closed event twice; the second call finds nothing more to do.
	popup.OnPopupClosed.Remove(this, &LobbyTutorial::OnPopupClosedHandler);
	Unsubscribe();
	gameObject().SetActive(false);
}

void LobbyTutorial::Unsubscribe()
{
	if (_listening && _popupService != nullptr)
		_popupService->OnOpenedQuestPopup().Remove(this, &LobbyTutorial::OnOpenedQuestPopupHandler);
	_listening = false;
	if (Infastructure::Popup* popup = _questPopup.Get())
		popup->OnPopupClosed.Remove(this, &LobbyTutorial::OnPopupClosedHandler);
	_questPopup.Reset();
}

void LobbyTutorial::OnDestroy() { Unsubscribe(); }

}
