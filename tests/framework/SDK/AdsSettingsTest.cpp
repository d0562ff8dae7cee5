/*
 * Checks that loading the advertisement settings copes with bad input by falling back to defaults
 * and logging errors. Each test works in a temporary folder of its own, calls LoadAdsSettings on
 * it and compares both the returned settings and the captured log. One test feeds in a table of
 * faulty fields one at a time, the other replaces whole files with something unreadable.
 */
#include "framework/SDK/AdsSettings.h"

#include "engine/Log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Kestrane::Infastructure::LoadAdsSettings;

class AdsSettingsTest : public ::testing::Test {
protected:
	AdsSettingsTest()
	{
		std::random_device seed;
		// The random number keeps folders apart when tests run at the same time; the destructor
		// removes the folder with all its content.
		dir = fs::temp_directory_path() / ("farm-ads-" + std::to_string(seed()));
		fs::create_directories(dir);
	}
	~AdsSettingsTest() override { fs::remove_all(dir); }

	fs::path dir;
};

// Each bad field of settings.json keeps its default with one error naming the file, the field and its exact
// problem; the good fields beside it still apply, and nothing throws.
TEST_F(AdsSettingsTest, EachBadFieldKeepsItsDefaultAndTheOthersApply)
{
	// localAd is a piece of raw JSON pasted into the LocalAd object, while field and problem are
	// the parts of the error message expected for it.
	struct Case {
		const char* name;
		const char* localAd;
		const char* field;
		const char* problem;
	};
	// The number's written form matters as well as its value: 1e10 is refused as not whole, while
	// 10000000000 is refused for its size. Null counts as missing, and seconds must lie within one
	// day, 0 to 86400.
	const Case cases[] = {
		{"text for seconds", R"("loadSeconds": "soon")", "LocalAd.loadSeconds", "is not a number"},
		{"a number for a switch", R"("grantReward": 1)", "LocalAd.grantReward", "is not true or false"},
		{"null seconds", R"("adSeconds": null)", "LocalAd.adSeconds", "is missing"},
		{"a count beyond an int", R"("failingLoads": 10000000000)", "LocalAd.failingLoads", "is 10000000000, above 2147483647"},
		{"a count in exponent form", R"("failingLoads": 1e10)", "LocalAd.failingLoads", "is not a whole number"},
		{"a negative count", R"("failingLoads": -2)", "LocalAd.failingLoads", "is -2, below 0"},
		{"a fractional count", R"("failingLoads": 1.5)", "LocalAd.failingLoads", "is not a whole number"},
		{"negative seconds", R"("adSeconds": -1)", "LocalAd.adSeconds", "is -1, outside 0.0 to 86400.0"},
		{"more than a day", R"("loadSeconds": 90000)", "LocalAd.loadSeconds", "is 90000, outside 0.0 to 86400.0"},
	};
	// Expected defaults come from a fresh object and not from literals, so the test follows when a
	// default changes.
	const Kestrane::Infastructure::LocalAdOptions defaults;
	const std::string file = (dir / "settings.json").string();
	for (const Case& c : cases) {
		SCOPED_TRACE(c.name);
		// A case for loadSeconds writes that key twice, and its bad value comes after the good
		// 2.5. The temporary stream closes at the end of this statement, so the file is complete
		// before it is loaded.
		std::ofstream(dir / "settings.json")
			<< R"({"RewardedUnitId": "unit-7", "LocalAd": {"loadSeconds": 2.5, )" << c.localAd << "}}";
		// A new capture for each case keeps errors of earlier cases out of the comparison.
		engine::LogCapture log;
		const auto settings = LoadAdsSettings(dir.string(), "");
		EXPECT_EQ(settings.units.RewardedUnitId, "unit-7");
		std::vector<std::string> errors;
		for (const auto& entry : log.Entries())
			if (entry.level == engine::LogLevel::Error)
				errors.push_back(entry.message);
		// The whole list is compared, so a second error or a differently worded one fails the
		// case.
		EXPECT_EQ(
			errors, std::vector<std::string>{file + ": the field \"" + c.field + "\" " + c.problem + "; its default is used"});
		// When loadSeconds itself is the bad field, its default must apply instead of 2.5.
		if (std::string(c.field) != "LocalAd.loadSeconds") {
			EXPECT_FLOAT_EQ(settings.localAd.loadSeconds, 2.5F) << "the good field beside it applies";
		} else {
			EXPECT_FLOAT_EQ(settings.localAd.loadSeconds, defaults.loadSeconds);
		}
		// Both fields hold their defaults in every case, being either left out of the file or
		// given a bad value.
		EXPECT_EQ(settings.localAd.grantReward, defaults.grantReward);
		EXPECT_EQ(settings.localAd.failingLoads, defaults.failingLoads);
	}
}

TEST_F(AdsSettingsTest, AFileThatCannotBeReadIsReportedAndSkipped)
{
	// Folders with the names of the files exist but cannot be read as files, which forces the
	// failure without touching permissions.
	fs::create_directories(dir / "settings.json");
	fs::create_directories(dir / "AdsConfig.json");
	engine::LogCapture log;
	const auto settings = LoadAdsSettings(dir.string(), (dir / "AdsConfig.json").string());
	EXPECT_TRUE(log.Contains(engine::LogLevel::Error, (dir / "settings.json").string()));
	// The second path must be reported too, so failing on the first file may not end the loading.
	EXPECT_TRUE(log.Contains(engine::LogLevel::Error, (dir / "AdsConfig.json").string()));
	EXPECT_FLOAT_EQ(settings.localAd.adSeconds, Kestrane::Infastructure::LocalAdOptions{}.adSeconds);
}

}
