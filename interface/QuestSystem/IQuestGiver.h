#pragma once
#include "engine/Event.h"

#include <map>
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
	/// Completed quest ids with their quest index.
	[[nodiscard]] virtual const std::map<std::string, int>& CompletedQuests() const = 0;
	/// The uncompleted quests of the current stage, in group order.
	[[nodiscard]] virtual std::vector<Data::Quest::QuestData*> GetQuests() const = 0;
	virtual void MarkQuestAsCompleted(const Data::Quest::QuestData& questData) = 0;
	/// Raised with the completed quest's index.
	[[nodiscard]] virtual engine::Event<int>& OnQuestCompleted() = 0;
};

}
