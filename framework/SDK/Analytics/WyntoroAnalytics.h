#pragma once
#include "framework/SDK/Ads/Placement.h"
#include "framework/SDK/Analytics/CustomAnalytics.h"

namespace Kestrane::Analytics {

/// The game's analytics events, one operation each. Bound project-wide as itself.
class WyntoroAnalytics final : public CustomAnalytics {
public:
	void FirstAppLunch();
	void StarLevel(int levelNumber);
	void CompleteLevel(int levelNumber);
	/// Logs the warning "lose_level", sends and flushes at once.
	void LoseLevel(int levelNumber);
	void AdRewardedLoaded();
	void AdRewardedShown(Infastructure::Placement placement);
	void AdRewardedCompleted(Infastructure::Placement placement);
	/// "<count>th_rewarded".
	void RewardShown(int count);
	void FiveReardShow() { RewardShown(5); }
	void TenRewardShow() { RewardShown(10); }
	void TwentyRewardShow() { RewardShown(20); }
	void ThirtyRewardShow() { RewardShown(30); }
};

}
