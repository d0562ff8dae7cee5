#pragma once
#include "interface/UILogic/Popup/IPopupServiceLobbyFacade.h"

#include "engine/DiContainer.h"
#include "engine/Ref.h"

namespace Kestrane::Infastructure {
class IPopupService;
}

namespace Kestrane::GameLogic {

class IQuestGiver;
class IStarsDisplayer;

/// A scene service whose getters await the popup's load: it is an engine object so they can tell, after the
/// await, whether the lobby (and so the facade with its scene services) is still there.
class PopupServiceLobbyFacade final : public IPopupServiceLobbyFacade, public engine::Object {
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
	engine::Ref<Infastructure::IPopupService> _popupService;
	// A service of the lobby's own scope: it lives exactly as long as the facade.
	IQuestGiver* _questGiver = nullptr;
	engine::Ref<IStarsDisplayer> _starsDisplayer;
	engine::Event<QuestPopup&> _onOpenedQuestPopup;
};

}
