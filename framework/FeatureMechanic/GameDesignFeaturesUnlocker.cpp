/*
 * Tracks the player's level against the feature list. Reading a save supplies the vector of
 * unlocked names, and until then TryUnlock returns false. TryUnlock looks one level ahead, while
 * the next feature and the progress are measured from the current level.
 */
#include "framework/FeatureMechanic/GameDesignFeaturesUnlocker.h"

#include "framework/Infrastracture/ILevelIndexChanger.h"
#include "framework/Infrastracture/Services/Saving/SaveData.h"

#include <algorithm>

namespace Kestrane::Infastructure {

void GameDesignFeaturesUnlocker::Constructor(ILevelIndexChanger& levelIndexChanger, Services::ISaveLoadService& saveLoadService)
{
	_levelIndexChanger = &levelIndexChanger;
	_saveService = &saveLoadService;
	_registration.Register(saveLoadService, static_cast<Services::ISaveReaderWriter*>(this));
}

bool GameDesignFeaturesUnlocker::TryUnlock()
{
	if (!gameDesignFeaturesCollection || !_unlockedFeatures)
		return false;
	// With Level() at 4 this looks up level 5, so a feature mapped to 5 unlocks on entering that
	// level.
	const auto feature = gameDesignFeaturesCollection->GetFeatureFor(_levelIndexChanger->Level() + 1);
	const std::string name = feature ? GameDesignFeatureName(*feature) : "";
	if (name.empty())
		return false;
	if (std::find(_unlockedFeatures->begin(), _unlockedFeatures->end(), name) != _unlockedFeatures->end())
		return false;
	_unlockedFeatures->push_back(name);
	return true;
}

std::optional<FeatureMapping> GameDesignFeaturesUnlocker::GetNextFeature() const
{
	if (!gameDesignFeaturesCollection)
		return std::nullopt;
	const int level = _levelIndexChanger->Level();
	for (const FeatureMapping& mapping : gameDesignFeaturesCollection->List())
		if (mapping.level > level)
			return mapping;
	return std::nullopt;
}

std::pair<float, float> GameDesignFeaturesUnlocker::GetProgress() const
{
	const int level = _levelIndexChanger->Level();
	int reached = 0;
	int upcoming = 0;
	bool hasUpcoming = false;
	if (gameDesignFeaturesCollection)
		for (const FeatureMapping& mapping : gameDesignFeaturesCollection->List()) {
			if (mapping.level <= level)
				reached = std::max(reached, mapping.level);
			else if (!hasUpcoming || mapping.level < upcoming) {
				upcoming = mapping.level;
				hasUpcoming = true;
			}
		}
	// The stretch ends one level before the upcoming feature. With features at 5, 10 and 15, level
	// 3 gives 3 of 4.
	const int end = hasUpcoming ? upcoming - 1 : 49;
	if (reached == 0)
		return {static_cast<float>(level), static_cast<float>(end)};
	// The level of the last reached feature counts as the first step: at level 7, with 5 reached
	// and 10 upcoming, this is 3 of 5.
	return {static_cast<float>(level - reached + 1), static_cast<float>(end - reached + 1)};
}

float GameDesignFeaturesUnlocker::GetProgressPercent() const
{
	const auto [done, total] = GetProgress();
	// The zero test also avoids 0 / 0, as at level 0 with the first feature at level 1.
	return done == 0.0F ? 0.0F : done / total;
}

void GameDesignFeaturesUnlocker::ReadSaveData(Services::SaveData& saveData)
{
	_saveData = &saveData;
	// The pointer is shared, so names added by TryUnlock go into the same vector the save data
	// holds.
	_unlockedFeatures = saveData.UnlockedFeatures;
}

void GameDesignFeaturesUnlocker::WriteSaveData(Services::SaveData& saveData)
{
	if (_unlockedFeatures)
		saveData.UnlockedFeatures = _unlockedFeatures;
}

}
