/*
 * Lets the container call Constrcut with a quest giver, after which the base class does the rest.
 */
#include "interface/UILogic/Quest/CompletedQuestProgressBarInjected.h"

#include "interface/QuestSystem/IQuestGiver.h"

#include "engine/DiContainer.h"

namespace Kestrane::GameLogic {

void CompletedQuestProgressBarInjected::InjectDependencies(engine::DiContainer& container)
{
	container.Invoke(this, &CompletedQuestProgressBarInjected::Constrcut);
}

}
