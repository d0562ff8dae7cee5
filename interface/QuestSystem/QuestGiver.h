#pragma once
#include "framework/Infrastracture/Services/Saving/ISaveReader.h"
#include "framework/Infrastracture/Services/Saving/SaveRegistration.h"
#include "interface/QuestSystem/IQuestGiver.h"

#include "engine/DiContainer.h"

#include <memory>
#include <set>
#include <string>

namespace Kestrane::Data::Quest {
class QuestGroupData;
}
namespace Kestrane::Infastructure::Services {
class IPersistancePlayerDataService;
class ISaveLoadService;
}

namespace Kestrane::GameLogic {

/// The quest list of the lobby. It keeps its own list of completions: reading a tree copies the tree's list
/// in, and writing puts a copy into the tree, so they reach storage with the next save and nothing else that
/// holds the tree sees the list change between saves.
class QuestGiver final : public Infastructure::Services::ISaveReaderWriter, public engine::IDisposable, public IQuestGiver {
public:
	void InjectDependencies(engine::DiContainer& container);
	void Constrcut(Infastructure::Services::ISaveLoadService& saveLoadService,
		Infastructure::Services::IPersistancePlayerDataService& playerDataService, Data::Quest::QuestGroupData& questGroupData);

	void WriteSaveData(Infastructure::Services::SaveData& saveData) override;
	void ReadSaveData(Infastructure::Services::SaveData& saveData) override;
	void Dispose() override;

	[[nodiscard]] int MaxQuests() const override;
	[[nodiscard]] int CompletedQuestCount() const override;
	[[nodiscard]] const Infastructure::Services::CompletedQuestDictionary& CompletedQuests() const override { return _completed; }
	[[nodiscard]] std::vector<Data::Quest::QuestData*> GetQuests() const override;
	void RecordPurchase(const Data::Quest::QuestData& questData) override;
	void MarkQuestAsCompleted(const Data::Quest::QuestData& questData) override;
	[[nodiscard]] engine::Event<int>& OnQuestCompleted() override { return _onQuestCompleted; }

	/// The stage of the first uncompleted quest in group order; -1 when all are done.
	[[nodiscard]] int FindCurrentStage() const;
	[[nodiscard]] std::vector<Data::Quest::QuestData*> FindAllIncompletedQuestsWithStage(int stage) const;
	[[nodiscard]] static int GetStageFromId(const std::string& id);
	[[nodiscard]] static int GetNumberInStageFromId(const std::string& id);
	[[nodiscard]] int GetQuestIndex(const Data::Quest::QuestData& data) const;

private:
	Data::Quest::QuestGroupData* _questGroupData = nullptr;
	Infastructure::Services::IPersistancePlayerDataService* _playerDataService = nullptr;
	Infastructure::Services::ISaveLoadService* _saveLoadService = nullptr;
	// Quests paid for and recorded whose completion the lobby has not been told of yet.
	std::set<std::string> _unannounced;
	// Owned, never the tree's own: a save hands the tree a copy (see WriteSaveData).
	Infastructure::Services::CompletedQuestDictionary _completed;
	engine::Event<int> _onQuestCompleted;
	Infastructure::Services::SaveRegistration _registration;
};

}
