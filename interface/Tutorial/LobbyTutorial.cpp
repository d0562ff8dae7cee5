#include "interface/Tutorial/LobbyTutorial.h"
#include "interface/Tutorial/TutorialShowing.h"

#include "framework/Infrastracture/Services/Saving/IPersistancePlayerDataService.h"

#include "interface/UILogic/Popup/IPopupServiceLobbyFacade.h"
#include "interface/UILogic/Popup/QuestPopup.h"
#include "framework/Infrastracture/Services/Saving/SaveData.h"

#include "engine/DiContainer.h"
#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Kestrane::GameLogic {

LobbyTutorial::LobbyTutorial(engine::RectTransform* handRect, engine::RectTransform* questButton, engine::Vector3 toBuy)
	: hand(handRect), buttonQuest(questButton), anchoredPositionToBuy(toBuy)
{
}

void LobbyTutorial::Construct(Infastructure::Services::IPersistancePlayerDataService& persistancePlayerDataService,
	IPopupServiceLobbyFacade& popupService)
{
	if (!TakeTutorialShowing(persistancePlayerDataService, &Infastructure::Services::TutorialData::IsLobbyTutorialShowed)) {
		gameObject().SetActive(false);
		return;
	}
	_questPopupOpened =
		popupService.OnOpenedQuestPopup().Connect([this](QuestPopup& popup) { OnOpenedQuestPopupHandler(popup); });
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
	_questPopupClosed = popup.OnPopupClosed.Connect([this](Infastructure::Popup&) { OnPopupClosedHandler(); });
}

void LobbyTutorial::OnPopupClosedHandler()
{
	// The popup raises its closed event twice; the connection ends at the first.
	_questPopupOpened.Disconnect();
	_questPopupClosed.Disconnect();
	gameObject().SetActive(false);
}

}
