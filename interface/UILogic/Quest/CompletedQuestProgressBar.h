#pragma once
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Ref.h"

namespace engine {
class Slider;
class Text;
}

namespace Kestrane::GameLogic {

class IQuestGiver;

/// The share of completed quests as a bar (0 to 1) and as "completed/all".
class CompletedQuestProgressBar : public engine::Component {
public:
	CompletedQuestProgressBar() = default;
	CompletedQuestProgressBar(engine::Text* text, engine::Slider* slider);

	void Init(IQuestGiver& questGiver) { SetQuestGiver(questGiver); }
	void SetQuestGiver(IQuestGiver& questGiver);
	void Refresh();

protected:
	void OnDestroy() override;

private:
	engine::Ref<engine::Text> Text;
	engine::Ref<engine::Slider> Slider;
	IQuestGiver* QuestGiver = nullptr;
	// The quest popup's bar can outlive the lobby's quest giver at shutdown; the connection does not
	// reach into a giver that is gone.
	engine::Connection _subscription;
};

}
