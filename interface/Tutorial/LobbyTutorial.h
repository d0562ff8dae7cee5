#pragma once
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine {
class RectTransform;
}
namespace Kestrane::Infastructure {
class Popup;
namespace Services {
class IPersistancePlayerDataService;
}
}

namespace Kestrane::GameLogic {

class IPopupServiceLobbyFacade;
class QuestPopup;

/// The first lobby visit: a hand points at the quest button, then, once the quest popup is open, at the
/// place where a quest is bought, and goes when that popup closes. Shown once: the flag is set in the
/// live saved tree when it starts.
class LobbyTutorial final : public engine::Component {
public:
	LobbyTutorial() = default;
	LobbyTutorial(engine::RectTransform* hand, engine::RectTransform* buttonQuest, engine::Vector3 anchoredPositionToBuy);

	void Construct(Infastructure::Services::IPersistancePlayerDataService& persistancePlayerDataService,
		IPopupServiceLobbyFacade& popupService);
	void InjectDependencies(engine::DiContainer& container) override;

protected:
	void Start() override;
	void LateUpdate() override;

private:
	void OnOpenedQuestPopupHandler(QuestPopup& popup);
	void OnPopupClosedHandler();
	void PointAtQuestButton();

	engine::Ref<engine::RectTransform> hand;
	engine::Ref<engine::RectTransform> buttonQuest;
	engine::Vector3 anchoredPositionToBuy{0.0F, 0.0F, 0.0F};
	// Connections end with this component, whichever of it, the facade and the popup goes first.
	engine::Connection _questPopupOpened;
	engine::Connection _questPopupClosed;
	bool _atBuyPosition = false;
};

}
