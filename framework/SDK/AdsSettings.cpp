#include "framework/SDK/AdsSettings.h"

#include "engine/Log.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace Kestrane::Infastructure {

namespace {

void ReadText(const nlohmann::json& json, const char* field, std::string& target)
{
	if (const auto found = json.find(field); found != json.end() && found->is_string())
		target = found->get<std::string>();
}

void ReadFile(const std::string& path, AdsSettings& settings)
{
	if (path.empty() || !std::filesystem::exists(path))
		return;
	std::ifstream file(path);
	const auto json = nlohmann::json::parse(file, nullptr, false);
	if (json.is_discarded() || !json.is_object()) {
		engine::Log::Error("Advertisement settings: " + path + " is not a JSON object; its values are skipped");
		return;
	}
	ReadText(json, "AnalyticsKey", settings.config.AnalyticsKey);
	ReadText(json, "AttributionKey", settings.config.AttributionKey);
	ReadText(json, "RewardedUnitId", settings.units.RewardedUnitId);
	ReadText(json, "BannerUnitId", settings.units.BannerUnitId);
	ReadText(json, "InterstitialUnitId", settings.units.InterstitialUnitId);
	if (const auto local = json.find("LocalAd"); local != json.end() && local->is_object()) {
		LocalAdOptions& options = settings.localAd;
		options.loadSeconds = local->value("loadSeconds", options.loadSeconds);
		options.adSeconds = local->value("adSeconds", options.adSeconds);
		options.grantReward = local->value("grantReward", options.grantReward);
		options.failingLoads = local->value("failingLoads", options.failingLoads);
	}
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
