#pragma once
#include "engine/Event.h"
#include "engine/Ref.h"
#include "engine/Task.h"

namespace Kestrane::GameLogic {

class OutOfLivesPopup;
class QuestPopup;

/// The lobby's way to its popups; each getter shows the popup over whatever is open.
class IPopupServiceLobbyFacade {
public:
	virtual ~IPopupServiceLobbyFacade() = default;
	/// Raised with a quest popup once it is shown and initialised.
	[[nodiscard]] virtual engine::Event<QuestPopup&>& OnOpenedQuestPopup() = 0;
	/// The out-of-lives popup, shown as it is; an empty handle when it could not be shown.
	virtual engine::Task<engine::Ref<OutOfLivesPopup>> GetOutOfLifesPopup() = 0;
	/// An empty handle when the popup could not be shown.
	virtual engine::Task<engine::Ref<QuestPopup>> GetQuestPopup() = 0;
};

}
