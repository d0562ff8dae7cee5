#include "framework/SDK/AdsSettings.h"

#include "engine/Log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace {

namespace fs = std::filesystem;
using Kestrane::Infastructure::LoadAdsSettings;

class AdsSettingsTest : public ::testing::Test {
protected:
	AdsSettingsTest()
	{
		std::random_device seed;
		dir = fs::temp_directory_path() / ("farm-ads-" + std::to_string(seed()));
		fs::create_directories(dir);
	}
	~AdsSettingsTest() override { fs::remove_all(dir); }

	fs::path dir;
};

// Each bad field of settings.json keeps its default with an error naming the file and the field; the good
// fields beside it still apply, and nothing throws.
TEST_F(AdsSettingsTest, EachBadFieldKeepsItsDefaultAndTheOthersApply)
{
	struct Case {
		const char* name;
		const char* localAd;
		const char* field;
	};
	const Case cases[] = {
		{"text for seconds", R"("loadSeconds": "soon")", "LocalAd.loadSeconds"},
		{"a number for a switch", R"("grantReward": 1)", "LocalAd.grantReward"},
		{"null seconds", R"("adSeconds": null)", "LocalAd.adSeconds"},
		{"a count beyond an int", R"("failingLoads": 1e10)", "LocalAd.failingLoads"},
		{"a negative count", R"("failingLoads": -2)", "LocalAd.failingLoads"},
		{"a fractional count", R"("failingLoads": 1.5)", "LocalAd.failingLoads"},
		{"negative seconds", R"("adSeconds": -1)", "LocalAd.adSeconds"},
	};
	const Kestrane::Infastructure::LocalAdOptions defaults;
	for (const Case& c : cases) {
		SCOPED_TRACE(c.name);
		std::ofstream(dir / "settings.json") << R"({"RewardedUnitId": "unit-7", "LocalAd": {"loadSeconds": 2.5, )" << c.localAd
											 << "}}";
		engine::LogCapture log;
		const auto settings = LoadAdsSettings(dir.string(), "");
		EXPECT_EQ(settings.units.RewardedUnitId, "unit-7");
		EXPECT_TRUE(log.Contains(engine::LogLevel::Error, (dir / "settings.json").string() + ": the field \"" + c.field + "\""));
		EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
		if (std::string(c.field) != "LocalAd.loadSeconds") {
			EXPECT_FLOAT_EQ(settings.localAd.loadSeconds, 2.5F) << "the good field beside it applies";
		}
		EXPECT_EQ(settings.localAd.grantReward, defaults.grantReward);
		EXPECT_EQ(settings.localAd.failingLoads, defaults.failingLoads);
	}
}

TEST_F(AdsSettingsTest, AFileThatCannotBeReadIsReportedAndSkipped)
{
	fs::create_directories(dir / "settings.json");
	fs::create_directories(dir / "AdsConfig.json");
	engine::LogCapture log;
	const auto settings = LoadAdsSettings(dir.string(), (dir / "AdsConfig.json").string());
	EXPECT_TRUE(log.Contains(engine::LogLevel::Error, (dir / "settings.json").string()));
	EXPECT_TRUE(log.Contains(engine::LogLevel::Error, (dir / "AdsConfig.json").string()));
	EXPECT_FLOAT_EQ(settings.localAd.adSeconds, Kestrane::Infastructure::LocalAdOptions{}.adSeconds);
}

}
