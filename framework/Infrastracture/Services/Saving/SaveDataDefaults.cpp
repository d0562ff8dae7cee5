/*
 * Fills the gaps in a saved-progress tree, and makes a new player's tree by treating an empty one
 * as nothing but gaps. A fresh install and an incomplete save therefore share one set of defaults.
 * The tree is changed in place, and afterwards none of its shared parts is null.
 */
#include "framework/Infrastracture/Services/Saving/SaveDataDefaults.h"

#include "framework/Data/EconomyConfig.h"
#include "framework/Infrastracture/Services/Saving/SaveData.h"

#include "engine/Log.h"

namespace Kestrane::Infastructure::Services {

std::shared_ptr<SaveData> SaveDataDefaults::CreateDefault(const EconomyConfig& economyConfig, const engine::LocalTime& now)
{
	auto saveData = std::make_shared<SaveData>();
	RestoreMissingParts(*saveData, economyConfig, now);
	return saveData;
}

void SaveDataDefaults::RestoreMissingParts(SaveData& saveData, const EconomyConfig& economyConfig, const engine::LocalTime& now)
{
	if (!saveData.HealthData) {
		saveData.HealthData = std::make_shared<HealthData>();
		saveData.HealthData->Count = economyConfig.StartHearts;
		saveData.HealthData->LastCloseTime = now;
		saveData.HealthData->RemainingTimeForNextHeart = static_cast<float>(economyConfig.TimeToGetHeart);
	}
	// Comes after the null check, so the part exists here. Only the marker is replaced: a stored 0
	// stays 0, and the close time and countdown that were read are kept.
	if (saveData.HealthData->Count == HealthData::UnreadCount)
		saveData.HealthData->Count = economyConfig.StartHearts;
	if (!saveData.EconomyData)
		saveData.EconomyData = std::make_shared<EconomyData>();
	if (!saveData.BoosterData)
		saveData.BoosterData = std::make_shared<std::vector<BoosterData>>();
	// An absent or empty list grows to three entries of 1 without a warning. A stored list of one
	// entry keeps it and gains two; a longer list is not cut.
	if (saveData.BoosterData->size() < static_cast<std::size_t>(BoosterSlotCount)) {
		if (!saveData.BoosterData->empty())
			engine::Log::Warning("Progress: BoosterData has fewer than three entries; the missing ones get 1");
		saveData.BoosterData->resize(BoosterSlotCount, BoosterData{1});
	}
	if (!saveData.QuestSaveData)
		saveData.QuestSaveData = std::make_shared<QuestSaveData>();
	if (!saveData.QuestSaveData->CompletedQuests)
		saveData.QuestSaveData->CompletedQuests = std::make_shared<CompletedQuestDictionary>();
	if (!saveData.SettingsData)
		saveData.SettingsData = std::make_shared<SettingsData>();
	if (!saveData.TutorialData)
		saveData.TutorialData = std::make_shared<TutorialData>();
	if (!saveData.UnlockedFeatures)
		saveData.UnlockedFeatures = std::make_shared<std::vector<std::string>>();
	if (!saveData.NotifiedAboutBoosters)
		saveData.NotifiedAboutBoosters = std::make_shared<std::vector<int>>();
	if (!saveData.AnalyticsData)
		saveData.AnalyticsData = std::make_shared<AnalyticsData>();
}

}
