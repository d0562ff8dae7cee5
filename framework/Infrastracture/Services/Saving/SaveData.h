#pragma once
#include "framework/Infrastracture/Services/Saving/CompletedQuestDictionary.h"

#include "engine/Clock.h"

#include <memory>
#include <string>
#include <vector>

namespace Kestrane::Infastructure::Services {

// The saved-progress tree. Parts and lists are shared objects: a participant that keeps one (the quest
// dictionary, the unlocked features) changes the live tree in place, and an absent part is null.

struct HealthData {
	/// Stands for a stored count that could not be read, until the defaults put the fresh-install count there.
	static constexpr int UnreadCount = -1;
	int Count = 0;
	/// The local moment of the last save, with its UTC offset.
	engine::LocalTime LastCloseTime{};
	/// Seconds left on the heart countdown at the last save.
	float RemainingTimeForNextHeart = 0.0F;
};

struct EconomyData {
	int Coins = 0;
	int Stars = 0;
};

/// Stock of one booster; the entry's position is the booster index.
struct BoosterData {
	int Count = 0;
};

struct QuestSaveData {
	/// Completed quest ids with their quest index, in order of completion; null when absent from the stored text.
	std::shared_ptr<CompletedQuestDictionary> CompletedQuests;
};

struct SettingsData {
	bool Vibro = true;
	bool Sound = true;
	bool Music = true;
};

struct TutorialData {
	bool IsGameTutorialShowed = false;
	bool IsLobbyTutorialShowed = false;
};

struct AnalyticsData {
	int ShownRewardsCount = 0;
};

struct SaveData {
	std::shared_ptr<Services::HealthData> HealthData;
	std::shared_ptr<Services::EconomyData> EconomyData;
	std::shared_ptr<std::vector<Services::BoosterData>> BoosterData;
	std::shared_ptr<Services::QuestSaveData> QuestSaveData;
	std::shared_ptr<Services::SettingsData> SettingsData;
	std::shared_ptr<Services::TutorialData> TutorialData;
	bool IsFirstLoad = true;
	bool IsAcceptedGDPR = false;
	int Level = 0;
	std::shared_ptr<std::vector<std::string>> UnlockedFeatures;
	std::shared_ptr<std::vector<int>> NotifiedAboutBoosters;
	std::shared_ptr<Services::AnalyticsData> AnalyticsData;
};

/// Number of boosters, and so of entries in SaveData::BoosterData.
inline constexpr int BoosterSlotCount = 3;

}
