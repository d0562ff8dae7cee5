/*
 * Builds the set of configuration records in two layers: Defaults creates all the built-in
 * records, and Load reads the files over them. After each of the first three files, Load checks
 * the values that were read and puts built-in ones back where they cannot be used. Economy is
 * repaired field by field, quests record by record, and boosters as a whole group. Features and
 * curtain are loaded through their own LoadFile, with no further check here.
 */
#include "framework/Data/GameConfigs.h"

#include "framework/Data/BoosterDataGroup.h"
#include "framework/Data/ConfigRecordChecks.h"
#include "framework/Data/ConfigRecordJson.h"
#include "framework/Data/DataFile.h"
#include "framework/Data/EconomyConfig.h"
#include "framework/Data/Quest/QuestGroupData.h"
#include "framework/FeatureMechanic/GameDesignFeaturesCollection.h"
#include "framework/Infrastracture/LoadingCurtainDisplayData.h"

#include <set>
#include <utility>
#include <vector>

namespace Kestrane::Data {

namespace {

std::shared_ptr<BoosterData> Booster(const char* name, const char* id, const char* description, int price)
{
	auto booster = std::make_shared<BoosterData>();
	booster->name = name;
	booster->id = id;
	booster->description = description;
	booster->priceCoin = price;
	booster->getPerCoin = 1;
	booster->getPerReward = 1;
	return booster;
}

// The id has the form that QuestData::Stage and Number take apart again: stage 1 and number 2 give
// "lobby.1.2" and the name "Quest_1_2".
std::shared_ptr<Quest::QuestData> QuestRecord(int stage, int number, int price, const char* description)
{
	auto quest = std::make_shared<Quest::QuestData>();
	quest->id = "lobby." + std::to_string(stage) + "." + std::to_string(number);
	quest->name = "Quest_" + std::to_string(stage) + "_" + std::to_string(number);
	quest->price = price;
	quest->description = description;
	return quest;
}

// A value that would break the heart timer or the shop is refused with the field named.
void CheckEconomy(EconomyConfig& economy)
{
	const EconomyConfig defaults;
	// Pairs the path a problem carries with the member to reset. A field that is checked but has
	// no row here, or is spelled differently, would be reported as defaulted and still keep its
	// refused value.
	const std::pair<const char*, int EconomyConfig::*> members[] = {{"StartHearts", &EconomyConfig::StartHearts},
		{"TimeToGetHeart", &EconomyConfig::TimeToGetHeart}, {"MoneyForWin", &EconomyConfig::MoneyForWin},
		{"MoneyForWinAds", &EconomyConfig::MoneyForWinAds}, {"ReviveCost", &EconomyConfig::ReviveCost},
		{"RefillCost", &EconomyConfig::RefillCost}};
	for (const FieldMiss& problem : ConfigRecordChecks::CheckEconomy(economy)) {
		DataFile::Report(GameConfigs::EconomyFile, problem, DataFile::DefaultUsed);
		for (const auto& [field, member] : members)
			if (problem.path == field)
				economy.*member = defaults.*member;
	}
}

// The problem's path is relative to its record, so the position is put in front: a bad price in
// the third record is reported as "records[2].price".
void RefuseRecord(const char* file, std::size_t index, const std::string& id, const FieldMiss& problem)
{
	const FieldMiss inFile{"records[" + std::to_string(index) + "]." + problem.path, problem.problem};
	DataFile::Report(file, inFile, "the record \"" + id + "\" is skipped");
}

// Keeps the sound quests of a group read from its file; only when none is left do the built-in ones stand in.
void KeepValidQuests(GameConfigs& configs)
{
	// Holds shared ownership of the good quests, so they outlive the ClearRecords call below.
	std::vector<std::shared_ptr<Quest::QuestData>> kept;
	std::set<std::string> ids;
	const auto& records = configs.quests->records();
	for (std::size_t i = 0; i < records.size(); ++i) {
		// The check gets the ids of the quests kept so far. An id is added only after its quest
		// passes, so a refused record does not claim its id.
		if (const auto problem = ConfigRecordChecks::CheckQuest(*records[i], ids)) {
			RefuseRecord(GameConfigs::QuestsFile, i, records[i]->id, *problem);
			continue;
		}
		ids.insert(records[i]->id);
		kept.push_back(records[i]);
	}
	if (kept.empty()) {
		DataFile::Report(GameConfigs::QuestsFile, {"records", "holds no usable quest"}, "the built-in quests are used");
		configs.quests = GameConfigs::Defaults().quests;
		return;
	}
	// Quests are added back in file order without gaps. As position is the quest index, refusing
	// the record at 1 moves the one at 2 to index 1.
	configs.quests->ClearRecords();
	for (auto& quest : kept)
		configs.quests->Add(std::move(quest));
}

// The booster bar needs exactly three: a bad record is named, and a group left with another count falls back
// as a whole.
void KeepValidBoosters(GameConfigs& configs)
{
	std::size_t usable = 0;
	const auto& records = configs.boosters->records();
	for (std::size_t i = 0; i < records.size(); ++i) {
		if (const auto problem = ConfigRecordChecks::CheckBooster(*records[i]))
			RefuseRecord(GameConfigs::BoostersFile, i, records[i]->id, *problem);
		else
			++usable;
	}
	// Both counts matter, because bad records are not taken out of the group: four records with
	// three usable ones pass the first test but still fall back.
	if (usable != 3 || records.size() != 3) {
		DataFile::Report(GameConfigs::BoostersFile,
			{"records",
				"holds " + std::to_string(usable) + " usable of " + std::to_string(records.size()) +
					" boosters, not exactly three"},
			"the built-in boosters are used");
		configs.boosters = GameConfigs::Defaults().boosters;
	}
}

}

// Creates new objects on each call, so changing one result leaves the others alone. Load calls
// front() on the boosters and quests made here, so neither group may be left empty.
GameConfigs GameConfigs::Defaults()
{
	GameConfigs configs;
	configs.economy = std::make_shared<EconomyConfig>();
	configs.boosters = std::make_shared<BoosterDataGroup>();
	configs.boosters->subAssetName = "Booster";
	configs.boosters->Add(Booster("Booster_01", "Step back", "Sends the animal that sat down last back to its place.", 100));
	configs.boosters->Add(Booster("Booster_02", "Extra place", "Opens one more waiting place.", 150));
	configs.boosters->Add(Booster("Booster_03", "Flying saucer", "Lifts any animal onto a waiting place.", 200));
	configs.quests = std::make_shared<Quest::QuestGroupData>();
	configs.quests->subAssetName = "Quest";
	configs.quests->Add(QuestRecord(1, 1, 1, "Build the fence"));
	configs.quests->Add(QuestRecord(1, 2, 1, "Plant the trees"));
	configs.features = std::make_shared<Infastructure::GameDesignFeaturesCollection>();
	configs.curtain = std::make_shared<Infastructure::LoadingCurtainDisplayData>();
	return configs;
}

GameConfigs GameConfigs::Load(const std::filesystem::path& configDir)
{
	GameConfigs configs = Defaults();
	ConfigRecordJson::LoadRecordFile(*configs.economy, configDir / EconomyFile);
	CheckEconomy(*configs.economy);
	// A group whose file is missing or unreadable keeps its built-in records; only the records read from a
	// file are checked one by one.
	const auto builtInBooster = configs.boosters->records().front();
	// The first record's address tells whether the load replaced the records. Holding the old
	// pointer keeps that record alive, so no new record can reuse its address and pass for the
	// built-in one.
	ConfigRecordJson::LoadGroupFile(*configs.boosters, configDir / BoostersFile);
	// The test for empty must come first, as front() on an empty list is undefined.
	if (configs.boosters->records().empty() || configs.boosters->records().front() != builtInBooster)
		KeepValidBoosters(configs);
	// Taken before the load for the same comparison as with the boosters.
	const auto builtInQuest = configs.quests->records().front();
	ConfigRecordJson::LoadGroupFile(*configs.quests, configDir / QuestsFile);
	if (configs.quests->records().empty() || configs.quests->records().front() != builtInQuest)
		KeepValidQuests(configs);
	configs.features->LoadFile((configDir / FeaturesFile).string());
	configs.curtain->LoadFile((configDir / CurtainFile).string());
	return configs;
}

}
