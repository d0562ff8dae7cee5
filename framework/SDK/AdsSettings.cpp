#include "framework/SDK/AdsSettings.h"

#include "framework/Data/DataFieldChecks.h"

#include "engine/Log.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <limits>

namespace Kestrane::Infastructure {

namespace {

using Kestrane::Data::DataFieldChecks;

// Each field is checked on its own: one of the wrong kind or out of range keeps its default with an error
// naming the file and the field, and the others still apply.
void ReadFile(const std::string& path, AdsSettings& settings)
{
	if (path.empty())
		return;
	const auto json = DataFieldChecks::ReadObjectFile(path);
	if (!json)
		return;
	DataFieldChecks::ReadText(*json, path, "AnalyticsKey", settings.config.AnalyticsKey);
	DataFieldChecks::ReadText(*json, path, "AttributionKey", settings.config.AttributionKey);
	DataFieldChecks::ReadText(*json, path, "RewardedUnitId", settings.units.RewardedUnitId);
	DataFieldChecks::ReadText(*json, path, "BannerUnitId", settings.units.BannerUnitId);
	DataFieldChecks::ReadText(*json, path, "InterstitialUnitId", settings.units.InterstitialUnitId);
	const auto local = json->find("LocalAd");
	if (local == json->end() || local->is_null())
		return;
	if (!local->is_object()) {
		DataFieldChecks::Report(path, "LocalAd", "is not an object", "the local advertisement keeps its defaults");
		return;
	}
	// A day is far beyond any advertisement; larger values are a typing slip.
	constexpr double LongestSeconds = 24.0 * 60.0 * 60.0;
	LocalAdOptions& options = settings.localAd;
	DataFieldChecks::ReadFloat(*local, path, "LocalAd.loadSeconds", options.loadSeconds, 0.0, LongestSeconds);
	DataFieldChecks::ReadFloat(*local, path, "LocalAd.adSeconds", options.adSeconds, 0.0, LongestSeconds);
	DataFieldChecks::ReadBool(*local, path, "LocalAd.grantReward", options.grantReward);
	DataFieldChecks::ReadInt(*local, path, "LocalAd.failingLoads", options.failingLoads, 0, std::numeric_limits<int>::max());
}

void ReadEnvironment(const char* name, std::string& target)
{
	if (const char* value = std::getenv(name); value != nullptr && *value != '\0')
		target = value;
}

}

AdsSettings LoadAdsSettings(const std::string& dataDir, const std::string& assetsConfigFile)
{
	AdsSettings settings;
	ReadFile(assetsConfigFile, settings);
	if (!dataDir.empty())
		ReadFile((std::filesystem::path(dataDir) / "settings.json").string(), settings);
	ReadEnvironment("FARM_ANALYTICS_KEY", settings.config.AnalyticsKey);
	ReadEnvironment("FARM_ATTRIBUTION_KEY", settings.config.AttributionKey);
	ReadEnvironment("FARM_REWARDED_AD_UNIT", settings.units.RewardedUnitId);
	ReadEnvironment("FARM_BANNER_AD_UNIT", settings.units.BannerUnitId);
	ReadEnvironment("FARM_INTERSTITIAL_AD_UNIT", settings.units.InterstitialUnitId);
	return settings;
}

}
