#pragma once
#include "interface/UILogic/Quest/CompletedQuestProgressBar.h"

namespace Kestrane::GameLogic {

/// The lobby's own progress bar, which takes the quest giver from the scene.
class CompletedQuestProgressBarInjected final : public CompletedQuestProgressBar {
public:
	using CompletedQuestProgressBar::CompletedQuestProgressBar;

	void Constrcut(IQuestGiver& questGiver) { SetQuestGiver(questGiver); }
	void InjectDependencies(engine::DiContainer& container) override;
};

}
