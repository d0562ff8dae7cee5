#pragma once
#include "framework/Infrastracture/Services/Saving/CompletedQuestDictionary.h"

#include "engine/Event.h"

#include <string>
#include <vector>

namespace Kestrane::Data::Quest {
class QuestData;
}

namespace Kestrane::GameLogic {

/// The lobby's quests: what is on offer for the current stage and what has been completed.
/// A quest's index is its position in the quest group; it also picks the lobby piece it builds.
class IQuestGiver {
public:
	virtual ~IQuestGiver() = default;
	[[nodiscard]] virtual int MaxQuests() const = 0;
	[[nodiscard]] virtual int CompletedQuestCount() const = 0;
	/// Completed quest ids with their quest index, in order of completion.
	[[nodiscard]] virtual const Infastructure::Services::CompletedQuestDictionary& CompletedQuests() const = 0;
	/// The uncompleted quests of the current stage, in group order.
	[[nodiscard]] virtual std::vector<Data::Quest::QuestData*> GetQuests() const = 0;
	/// Records a quest the player has just paid for as completed and saves the progress at once, so the
	/// purchase and its quest are stored together; nothing is announced until MarkQuestAsCompleted.
	virtual void RecordPurchase(const Data::Quest::QuestData& questData) = 0;
	/// Completes the quest and announces it; a quest recorded by RecordPurchase is announced once here.
	virtual void MarkQuestAsCompleted(const Data::Quest::QuestData& questData) = 0;
	/// Raised with the completed quest's index.
	[[nodiscard]] virtual engine::Event<int>& OnQuestCompleted() = 0;
};

}
