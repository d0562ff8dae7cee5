/*
 * Keeps the completed quests as a map from quest id to group index, and loads and stores it
 * through the save service. A quest is either recorded at purchase and announced later, or
 * recorded and announced in one go; _unannounced holds the ids waiting between those two steps.
 * Quests on offer are worked out from the map on each call, so no stage is stored.
 */
#include "interface/QuestSystem/QuestGiver.h"

#include "framework/Data/Quest/QuestGroupData.h"
#include "framework/Infrastracture/Services/Saving/IPersistancePlayerDataService.h"
#include "framework/Infrastracture/Services/Saving/SaveData.h"

#include "framework/Infrastracture/Services/Saving/ISaveLoadService.h"

#include "engine/Log.h"

namespace Kestrane::GameLogic {

using Data::Quest::QuestData;

void QuestGiver::InjectDependencies(engine::DiContainer& container) { container.Invoke(this, &QuestGiver::Constrcut); }

void QuestGiver::Constrcut(Infastructure::Services::ISaveLoadService& saveLoadService,
	Infastructure::Services::IPersistancePlayerDataService& playerDataService, Data::Quest::QuestGroupData& questGroupData)
{
	_questGroupData = &questGroupData;
	_playerDataService = &playerDataService;
	_saveLoadService = &saveLoadService;
	_registration.Register(saveLoadService, static_cast<Infastructure::Services::ISaveReaderWriter*>(this));
	// Save data may already be loaded before this object registers, so it is read here directly.
	if (const auto& tree = playerDataService.SaveData())
		ReadSaveData(*tree);
}

void QuestGiver::WriteSaveData(Infastructure::Services::SaveData& saveData)
{
	// A tree read from an old or damaged text may lack the quest part; it gets one so completions are kept.
	if (!saveData.QuestSaveData)
		saveData.QuestSaveData = std::make_shared<Infastructure::Services::QuestSaveData>();
	// The save tree gets its own copy, so later completions do not change it until the next write.
	saveData.QuestSaveData->CompletedQuests = std::make_shared<Infastructure::Services::CompletedQuestDictionary>(_completed);
}

void QuestGiver::ReadSaveData(Infastructure::Services::SaveData& saveData)
{
	// A tree without the quest part leaves the completions made so far; the next save writes them into it.
	if (saveData.QuestSaveData && saveData.QuestSaveData->CompletedQuests)
		_completed = *saveData.QuestSaveData->CompletedQuests;
}

void QuestGiver::Dispose() { _registration.Release(); }

int QuestGiver::MaxQuests() const { return _questGroupData == nullptr ? 0 : static_cast<int>(_questGroupData->size()); }

int QuestGiver::CompletedQuestCount() const { return static_cast<int>(_completed.size()); }

std::vector<QuestData*> QuestGiver::GetQuests() const { return FindAllIncompletedQuestsWithStage(FindCurrentStage()); }

// The stage is that of the first uncompleted quest in group order, not the lowest number. With
// quests of stages 1, 1 and 2, completing the first still gives 1, completing the first two gives
// 2, and completing all gives -1.
int QuestGiver::FindCurrentStage() const
{
	if (_questGroupData == nullptr)
		return -1;
	for (const auto& quest : _questGroupData->records())
		if (!_completed.contains(quest->id))
			return GetStageFromId(quest->id);
	return -1;
}

std::vector<QuestData*> QuestGiver::FindAllIncompletedQuestsWithStage(int stage) const
{
	std::vector<QuestData*> quests;
	// -1 means no stage is open; without this check, quests whose id yields no stage would match
	// it, since GetStageFromId also returns -1 for them.
	if (_questGroupData == nullptr || stage == -1)
		return quests;
	for (const auto& quest : _questGroupData->records())
		if (!_completed.contains(quest->id) && GetStageFromId(quest->id) == stage)
			quests.push_back(quest.get());
	return quests;
}

int QuestGiver::GetStageFromId(const std::string& id)
{
	// Parsing belongs to QuestData, so a temporary one is filled with just the id to ask for its
	// stage.
	QuestData probe;
	probe.id = id;
	return probe.Stage().value_or(-1);
}

int QuestGiver::GetNumberInStageFromId(const std::string& id)
{
	QuestData probe;
	probe.id = id;
	return probe.Number().value_or(-1);
}

int QuestGiver::GetQuestIndex(const QuestData& data) const
{
	if (_questGroupData == nullptr)
		return -1;
	const auto& records = _questGroupData->records();
	// Compares addresses, not ids: a copy of a quest is not found and gives -1.
	for (std::size_t i = 0; i < records.size(); ++i)
		if (records[i].get() == &data)
			return static_cast<int>(i);
	return -1;
}

void QuestGiver::RecordPurchase(const QuestData& questData)
{
	if (_completed.contains(questData.id))
		return;
	const int index = GetQuestIndex(questData);
	if (index < 0) {
		engine::Log::Warning("Quest is not in the quest group: " + questData.id);
		return;
	}
	_completed.emplace(questData.id, index);
	// Marks the quest so that MarkQuestAsCompleted still announces it, although it already counts
	// as completed.
	_unannounced.insert(questData.id);
	// The stars are already spent: storing now keeps the purchase and its quest together should the
	// game be quit or killed during the star flight.
	if (_saveLoadService != nullptr)
		_saveLoadService->Save();
}

void QuestGiver::MarkQuestAsCompleted(const QuestData& questData)
{
	const int index = GetQuestIndex(questData);
	if (_completed.contains(questData.id)) {
		// erase returns 1 only the first time, so a second call stays silent, as does one for a
		// quest that was loaded from a save.
		if (_unannounced.erase(questData.id) > 0 && index >= 0)
			_onQuestCompleted.Raise(index);
		return;
	}
	if (index < 0) {
		engine::Log::Warning("Quest is not in the quest group: " + questData.id);
		return;
	}
	// Entered before the event is raised, so listeners that ask for the completed quests already
	// find this one.
	_completed.emplace(questData.id, index);
	_onQuestCompleted.Raise(index);
}

}
