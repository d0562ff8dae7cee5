#pragma once
#include "framework/Popup/Popup.h"

#include "engine/Event.h"
#include "engine/Ref.h"

#include <vector>

namespace engine {
class GameObject;
}
namespace Kestrane::Data::Quest {
class QuestData;
}

namespace Kestrane::GameLogic {

class CompletedQuestProgressBar;
class IQuestGiver;
class IStarsDisplayer;
class QuestTask;

/// The quests on offer, one per row. A purchase flies a star from the popup's counter to the row,
/// then records the quest and closes; closing early records it too.
class QuestPopup final : public Infastructure::Popup {
public:
	struct Parts {
		std::vector<QuestTask*> questTasks;
		CompletedQuestProgressBar* completedQuestProgressBar = nullptr;
		engine::GameObject* starCounter = nullptr;
	};

	QuestPopup() = default;
	explicit QuestPopup(const Parts& parts);

	/// `starsDisplayer` may be empty (or go away): the purchase then counts without its flight.
	void Init(IQuestGiver& questGiver, engine::Ref<IStarsDisplayer> starsDisplayer);
	void RefreshPopup();

	[[nodiscard]] std::vector<QuestTask*> QuestTasks() const;

protected:
	void OnEnable() override;
	void OnDisable() override;
	void OnDestroy() override;

private:
	void OnRowBought(QuestTask& row);
	void CloseAfterReward();
	void OnClosedDuringFlight(Infastructure::Popup& popup);
	void UnsubscribeFlight();

	std::vector<engine::Ref<QuestTask>> questTasks;
	engine::Ref<CompletedQuestProgressBar> completedQuestProgressBar;
	engine::Ref<engine::GameObject> starCounter;
	IQuestGiver* _questGiver = nullptr;
	engine::Ref<IStarsDisplayer> _starsDisplayer;
	Data::Quest::QuestData* _lastCompletedData = nullptr;
	std::vector<engine::Connection> _rowsBought;
	// Both are connected while a star flies to a bought row.
	engine::Connection _flightFinished;
	engine::Connection _closedDuringFlight;
};

}
