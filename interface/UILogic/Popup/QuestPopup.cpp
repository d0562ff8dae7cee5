/*
 * Runs the quest list and the steps that follow a purchase. Init stores the services and fills the
 * rows; a row that has been paid for raises OnBought, which records the purchase and sends a star
 * flying to that row. When the flight ends the quest is marked as completed and the popup closes,
 * and if the popup closes first, the quest is marked at that moment instead. _lastCompletedData
 * carries the bought quest from the click to either ending.
 */
#include "interface/UILogic/Popup/QuestPopup.h"

#include "interface/QuestSystem/IQuestGiver.h"
#include "interface/UILogic/Counters/IStarsDisplayer.h"
#include "interface/UILogic/Popup/QuestTask.h"
#include "interface/UILogic/Quest/CompletedQuestProgressBar.h"

#include "engine/GameObject.h"

namespace Kestrane::GameLogic {

QuestPopup::QuestPopup(const Parts& parts)
	: completedQuestProgressBar(parts.completedQuestProgressBar), starCounter(parts.starCounter)
{
	for (QuestTask* row : parts.questTasks)
		questTasks.emplace_back(row);
}

// Skips rows that no longer exist, so positions here may differ from those in questTasks.
std::vector<QuestTask*> QuestPopup::QuestTasks() const
{
	std::vector<QuestTask*> rows;
	for (const auto& row : questTasks)
		if (QuestTask* live = row.Get())
			rows.push_back(live);
	return rows;
}

void QuestPopup::Init(IQuestGiver& questGiver, engine::Ref<IStarsDisplayer> starsDisplayer)
{
	_questGiver = &questGiver;
	_starsDisplayer = std::move(starsDisplayer);
	if (CompletedQuestProgressBar* bar = completedQuestProgressBar.Get())
		bar->Init(questGiver);
	RefreshPopup();
}

void QuestPopup::RefreshPopup()
{
	if (_questGiver == nullptr)
		return;
	const auto offer = _questGiver->GetQuests();
	for (std::size_t i = 0; i < questTasks.size(); ++i) {
		QuestTask* row = questTasks[i].Get();
		if (row == nullptr)
			continue;
		// Rows and quests are paired by index: with 2 quests on offer and 3 rows, rows 0 and 1 are
		// filled and row 2 is hidden. Quests beyond the last row are not shown.
		const bool shown = i < offer.size();
		row->gameObject().SetActive(shown);
		if (shown)
			row->SetData(*offer[i]);
	}
}

void QuestPopup::OnEnable()
{
	_rowsBought.clear();
	for (QuestTask* row : QuestTasks()) {
		_rowsBought.push_back(row->OnBought.Connect([this](QuestTask& bought) { OnRowBought(bought); }));
		// Lifts the block that an earlier purchase left on the rows, so a reopened popup can sell
		// again.
		row->UnBlock();
	}
}

void QuestPopup::OnDisable() { _rowsBought.clear(); }

void QuestPopup::OnRowBought(QuestTask& row)
{
	_lastCompletedData = row.QuestData();
	// The stars are spent by now; the completion is stored with them, and the flight and the building
	// animation only show it.
	if (_questGiver != nullptr && _lastCompletedData != nullptr)
		_questGiver->RecordPurchase(*_lastCompletedData);
	IStarsDisplayer* displayer = _starsDisplayer.Get();
	if (displayer == nullptr) {
		// Nothing to fly the star with: the purchase still counts.
		CloseAfterReward();
		return;
	}
	const engine::GameObject* area = row.ButtonArea();
	const engine::GameObject* counter = starCounter.Get();
	// The star heads for the buy button's area, or the row itself when there is none; it starts at
	// the counter, or at the popup without one.
	const engine::Vector3 to = area != nullptr ? area->transform().position() : row.transform().position();
	const engine::Vector3 from = counter != nullptr ? counter->transform().position() : transform().position();
	displayer->GetFromCounter(1, to, from);
	// The two connections are made and dropped as a pair, so testing one is enough to avoid
	// connecting twice.
	if (!_flightFinished.Connected()) {
		_flightFinished = displayer->OnFinished().Connect([this] { CloseAfterReward(); });
		_closedDuringFlight = OnPopupClosed.Connect([this](Infastructure::Popup& popup) { OnClosedDuringFlight(popup); });
	}
	// With all rows blocked, a second purchase cannot replace _lastCompletedData while the star is
	// in flight.
	for (QuestTask* each : QuestTasks())
		each->Block();
}

void QuestPopup::UnsubscribeFlight()
{
	_flightFinished.Disconnect();
	_closedDuringFlight.Disconnect();
}

void QuestPopup::CloseAfterReward()
{
	// Must come before Close: otherwise closing could reach OnClosedDuringFlight and mark the same
	// quest a second time.
	UnsubscribeFlight();
	if (_questGiver != nullptr && _lastCompletedData != nullptr)
		_questGiver->MarkQuestAsCompleted(*_lastCompletedData);
	RefreshPopup();
	Close();
}

void QuestPopup::OnClosedDuringFlight(Infastructure::Popup&)
{
	// Dropping the flight handler keeps its later end from marking the quest again.
	UnsubscribeFlight();
	if (_questGiver != nullptr && _lastCompletedData != nullptr)
		_questGiver->MarkQuestAsCompleted(*_lastCompletedData);
}

void QuestPopup::OnDestroy()
{
	// Both handlers capture `this`, so they must not outlive the popup.
	UnsubscribeFlight();
}

}
