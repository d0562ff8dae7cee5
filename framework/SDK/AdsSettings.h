#pragma once
#include "framework/SDK/Ads/AdUnits.h"
#include "framework/SDK/Analytics/AdsConfig.h"

#include <string>

namespace Kestrane::Infastructure {

/// How the local advertisement layer behaves: how long a load and an advertisement take, and (for
/// headless tests) whether it grants its reward and how many loads fail first.
struct LocalAdOptions {
	float loadSeconds = 0.5F;
	float adSeconds = 5.0F;
	/// When false the advertisement closes at the end of its time without granting.
	bool grantReward = true;
	/// The first this many loads fail.
	int failingLoads = 0;
};

/// The SDK keys, the advertisement units and the local advertisement's behaviour.
struct AdsSettings {
	Analytics::AdsConfig config;
	AdUnits units;
	LocalAdOptions localAd;
};

/// Reads the settings: the defaults of `assetsConfigFile` (assets/config/AdsConfig.json, which holds no
/// keys), then "settings.json" in `dataDir`, then the environment (FARM_ANALYTICS_KEY,
/// FARM_ATTRIBUTION_KEY, FARM_REWARDED_AD_UNIT, FARM_BANNER_AD_UNIT, FARM_INTERSTITIAL_AD_UNIT), each
/// overriding the one before. Missing files are fine; a damaged one is reported and skipped.
[[nodiscard]] AdsSettings LoadAdsSettings(const std::string& dataDir, const std::string& assetsConfigFile);

}
