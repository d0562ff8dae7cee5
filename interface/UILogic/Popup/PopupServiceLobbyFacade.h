#pragma once
#include "interface/UILogic/Popup/IPopupServiceLobbyFacade.h"

#include "engine/DiContainer.h"

namespace Kestrane::Infastructure {
class IPopupService;
}

namespace Kestrane::GameLogic {

class IQuestGiver;
class IStarsDisplayer;

class PopupServiceLobbyFacade final : public IPopupServiceLobbyFacade {
public:
	// The lobby camera looks down on the yard from 11 units up, so a canvas much further out would sit
	// behind the ground; 5 units keeps the popup and its flying star in front of every piece.
	static constexpr float PLANE_DISTANCE = 5.0F;

	void InjectDependencies(engine::DiContainer& container);
	void Construct(Infastructure::IPopupService& popupService, IQuestGiver& questGetter, IStarsDisplayer& starsDisplayer);

	[[nodiscard]] engine::Event<QuestPopup&>& OnOpenedQuestPopup() override { return _onOpenedQuestPopup; }
	engine::Task<engine::Ref<OutOfLivesPopup>> GetOutOfLifesPopup() override;
	engine::Task<engine::Ref<QuestPopup>> GetQuestPopup() override;

private:
	Infastructure::IPopupService* _popupService = nullptr;
	IQuestGiver* _questGiver = nullptr;
	IStarsDisplayer* _starsDisplayer = nullptr;
	engine::Event<QuestPopup&> _onOpenedQuestPopup;
};

}
