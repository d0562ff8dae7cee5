#include "framework/Data/GameConfigs.h"

#include "framework/Data/BoosterDataGroup.h"
#include "framework/Data/ConfigRecordJson.h"
#include "framework/Data/EconomyConfig.h"
#include "framework/Data/Quest/QuestGroupData.h"
#include "framework/FeatureMechanic/GameDesignFeaturesCollection.h"
#include "framework/Infrastracture/LoadingCurtainDisplayData.h"

#include "engine/Log.h"

#include <utility>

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
	if (economy.StartHearts < 1) {
		ConfigRecordJson::ReportField(GameConfigs::EconomyFile, "StartHearts");
		economy.StartHearts = defaults.StartHearts;
	}
	if (economy.TimeToGetHeart < 1) {
		ConfigRecordJson::ReportField(GameConfigs::EconomyFile, "TimeToGetHeart");
		economy.TimeToGetHeart = defaults.TimeToGetHeart;
	}
	// A negative reward would take coins and a negative price would give them.
	const std::pair<const char*, int EconomyConfig::*> amounts[] = {{"MoneyForWin", &EconomyConfig::MoneyForWin},
		{"MoneyForWinAds", &EconomyConfig::MoneyForWinAds}, {"ReviveCost", &EconomyConfig::ReviveCost},
		{"RefillCost", &EconomyConfig::RefillCost}};
	for (const auto& [field, member] : amounts)
		if (economy.*member < 0) {
			ConfigRecordJson::ReportField(GameConfigs::EconomyFile, field);
			economy.*member = defaults.*member;
		}
}

// Prices and pack sizes below zero would give coins or take boosters; the built-in boosters are used then.
bool BoosterAmountsValid(const BoosterDataGroup& boosters)
{
	const auto& records = boosters.records();
	for (std::size_t i = 0; i < records.size(); ++i) {
		const std::pair<const char*, int> amounts[] = {{"priceCoin", records[i]->priceCoin},
			{"getPerCoin", records[i]->getPerCoin}, {"getPerReward", records[i]->getPerReward}};
		for (const auto& [field, value] : amounts)
			if (value < 0) {
				engine::Log::Error(std::string("Config ") + GameConfigs::BoostersFile + " records[" + std::to_string(i) +
					"]: the field \"" + field + "\" is negative; the built-in boosters are used");
				return false;
			}
	}
	return true;
}

// The lobby offers quests stage by stage, so every quest id must carry its stage as a whole number; a
// negative star price would give stars.
bool QuestRecordsValid(const Quest::QuestGroupData& quests)
{
	const auto& records = quests.records();
	for (std::size_t i = 0; i < records.size(); ++i) {
		const std::string where = std::string("Config ") + GameConfigs::QuestsFile + " records[" + std::to_string(i) + "]: ";
		if (!records[i]->Stage()) {
			engine::Log::Error(where + "the field \"id\" (\"" + records[i]->id +
				"\") has no stage number; the built-in quests are used");
			return false;
		}
		if (records[i]->price < 0) {
			engine::Log::Error(where + "the field \"price\" is negative; the built-in quests are used");
			return false;
		}
	}
	return true;
}

}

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
	ConfigRecordJson::LoadGroupFile(*configs.boosters, configDir / BoostersFile);
	if (configs.boosters->size() != 3) {
		engine::Log::Error(std::string("Config ") + BoostersFile + ": the group must hold exactly three boosters; the defaults are used");
		configs.boosters = Defaults().boosters;
	} else if (!BoosterAmountsValid(*configs.boosters)) {
		configs.boosters = Defaults().boosters;
	}
	ConfigRecordJson::LoadGroupFile(*configs.quests, configDir / QuestsFile);
	if (!QuestRecordsValid(*configs.quests))
		configs.quests = Defaults().quests;
	configs.features->LoadFile((configDir / FeaturesFile).string());
	configs.curtain->LoadFile((configDir / CurtainFile).string());
	return configs;
}

}
