#include "framework/SDK/AdsSettings.h"

#include "framework/Data/DataFile.h"

#include "engine/Log.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>

namespace Kestrane::Infastructure {

namespace {

using Kestrane::Data::DataFile;
using Reader = Kestrane::Data::OrderedFieldReader;

// Every member is optional: an absent one keeps its default quietly.
template <class T>
void ReadOptional(const Reader& at, const Kestrane::Data::Field<T>& field, T& target, const std::string& path)
{
	DataFile::Keep(field, at, target, path, DataFile::Absent::Quiet);
}

// Each field is checked on its own: one of the wrong kind or out of range keeps its default with an error
// naming the file and the field, and the others still apply.
void ReadFile(const std::string& path, AdsSettings& settings)
{
	if (path.empty())
		return;
	const auto json = DataFile::ReadObject(path, "its values are skipped", DataFile::Absent::Quiet);
	if (!json)
		return;
	const Reader root(*json);
	const auto text = [&](const char* name, std::string& target) {
		const Reader at = root.Member(name);
		ReadOptional(at, at.Text(), target, path);
	};
	text("AnalyticsKey", settings.config.AnalyticsKey);
	text("AttributionKey", settings.config.AttributionKey);
	text("RewardedUnitId", settings.units.RewardedUnitId);
	text("BannerUnitId", settings.units.BannerUnitId);
	text("InterstitialUnitId", settings.units.InterstitialUnitId);
	const Reader local = root.Member("LocalAd");
	if (!local.present())
		return;
	if (const auto object = local.Object(); !object) {
		DataFile::Report(path, object.miss(), "the local advertisement keeps its defaults");
		return;
	}
	// A day is far beyond any advertisement; larger values are a typing slip.
	constexpr float LongestSeconds = 24.0F * 60.0F * 60.0F;
	LocalAdOptions& options = settings.localAd;
	const Reader load = local.Member("loadSeconds");
	ReadOptional(load, load.Float(0.0F, LongestSeconds), options.loadSeconds, path);
	const Reader ad = local.Member("adSeconds");
	ReadOptional(ad, ad.Float(0.0F, LongestSeconds), options.adSeconds, path);
	const Reader reward = local.Member("grantReward");
	ReadOptional(reward, reward.Bool(), options.grantReward, path);
	const Reader failing = local.Member("failingLoads");
	ReadOptional(failing, failing.Int(0), options.failingLoads, path);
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
