#pragma once
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Ref.h"

namespace Kestrane::GameLogic {

class IQuestGiver;
class LobbyElementsOpener;
class LobbyUIAnimator;

/// Shows the pieces of saved completions when the lobby starts and builds the piece of a quest
/// completed during the visit, with the interface out of the way.
class QuestCompleteHandler final : public engine::Component {
public:
	QuestCompleteHandler() = default;
	QuestCompleteHandler(LobbyElementsOpener* opener, LobbyUIAnimator* uiAnimator);

	void Construct(IQuestGiver& questGiver);
	void InjectDependencies(engine::DiContainer& container) override;

protected:
	void Start() override;
	void OnDestroy() override;

private:
	void OnQuestCompleted(int index);
	void ShowUI();

	engine::Ref<LobbyElementsOpener> lobbyElementsOpener;
	engine::Ref<LobbyUIAnimator> lobbyAnimator;
	IQuestGiver* _questGiver = nullptr;
	engine::Connection _questCompleted;
	engine::Connection _elementOpened;
};

}
