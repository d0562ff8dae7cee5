/*
 * Checks which records the analytics calls produce for two SDKs, and when they are flushed or held
 * back. Both SDKs write to one shared event log, so a single call adds two neighbouring lines,
 * analytics first and attribution second. The log keeps its lines in memory and in a file, and the
 * tests read back whichever suits them. Parameters stand under "params" in the first line and
 * under "values" in the second.
 */
#include "framework/SDK/Analytics/WyntoroAnalytics.h"

#include "engine/Log.h"
#include "tests/framework/Infrastracture/Services/Saving/FakeSaveLoadService.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

namespace {

using namespace Kestrane::Analytics;
using Kestrane::Infastructure::Placement;

constexpr const char* SecretKey = "0f0e0d0c-0b0a-0908-0706-050403020100";

class WyntoroAnalyticsTest : public ::testing::Test {
protected:
	WyntoroAnalyticsTest()
	{
		std::filesystem::create_directories(folder);
		std::filesystem::remove(file);
		config.AnalyticsKey = SecretKey;
		config.AttributionKey = "AbCdEfGhIjKlMnOpQrStUv";
		// Construct comes first and SetSdks after it, so that events go to the SDK objects of this
		// fixture, whose log the tests can read.
		analytics.Construct(config, saves);
		analytics.SetSdks(&analyticsSdk, &attributionSdk);
	}
	~WyntoroAnalyticsTest() override { std::filesystem::remove_all(folder); }

	// A missing file gives an empty list, and a line that is not valid JSON throws and so fails
	// the test.
	[[nodiscard]] std::vector<nlohmann::json> FileLines() const
	{
		std::vector<nlohmann::json> lines;
		std::ifstream in(file);
		for (std::string line; std::getline(in, line);)
			lines.push_back(nlohmann::json::parse(line));
		return lines;
	}

	engine::LogCapture log;
	// Each test runs in its own process under ctest -j, so each needs a folder of its own.
	const std::filesystem::path folder = std::filesystem::temp_directory_path()
		/ ("farm-analytics-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-"
			+ std::to_string(::getpid()));
	const std::filesystem::path file = folder / "sdk_events.jsonl";
	// The members from folder down to the SDKs build on one another, so their declaration order
	// has to stay.
	std::shared_ptr<SdkEventLog> events = std::make_shared<SdkEventLog>(file.string());
	AnalyticsSdk analyticsSdk{events};
	AttributionSdk attributionSdk{events};
	AdsConfig config;
	FakeSaveLoadService saves;
	WyntoroAnalytics analytics;
};

TEST_F(WyntoroAnalyticsTest, SendsEachEventToBothSdksAndFlushesOnlyALoss)
{
	analytics.CompleteLevel(3);
	EXPECT_EQ(events->flushes(), 0);
	analytics.LoseLevel(3);
	EXPECT_EQ(events->flushes(), 1);
	EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "lose_level"));

	const auto lines = FileLines();
	// Two events for two SDKs make four lines.
	ASSERT_EQ(lines.size(), 4U);
	// Both sides are parsed before comparing, so the order of keys in the written text does not
	// matter.
	EXPECT_EQ(lines[0], nlohmann::json::parse(R"({"sdk":"analytics","event":"complete_level","params":{"levelNumber":"3"}})"));
	EXPECT_EQ(lines[1], nlohmann::json::parse(R"({"sdk":"attribution","event":"complete_level","values":{"levelNumber":"3"}})"));
	EXPECT_EQ(lines[2]["event"], "lose_level");
	EXPECT_EQ(lines[3]["values"]["levelNumber"], "3");
}

TEST_F(WyntoroAnalyticsTest, EventNamesAndParameters)
{
	// Only the analytics line is spelled out; its attribution partner is checked by shape in the
	// loop. The cast to 9 covers a placement without a name, which is sent as its number in text
	// form.
	const struct {
		std::function<void()> send;
		const char* analyticsLine;
	} cases[] = {
		{[&] { analytics.FirstAppLunch(); }, R"({"sdk":"analytics","event":"first_app_launch"})"},
		{[&] { analytics.StarLevel(1); }, R"({"sdk":"analytics","event":"start_level","params":{"levelNumber":"1"}})"},
		{[&] { analytics.AdRewardedLoaded(); }, R"({"sdk":"analytics","event":"ad_rewarded_loaded"})"},
		{[&] { analytics.AdRewardedShown(Placement::revive); },
			R"({"sdk":"analytics","event":"ad_rewarded_shown","params":{"placement":"revive"}})"},
		{[&] { analytics.AdRewardedCompleted(Placement::unkown); },
			R"({"sdk":"analytics","event":"ad_rewarded_completed","params":{"placement":"unkown"}})"},
		{[&] { analytics.AdRewardedCompleted(static_cast<Placement>(9)); },
			R"({"sdk":"analytics","event":"ad_rewarded_completed","params":{"placement":"9"}})"},
		{[&] { analytics.TwentyRewardShow(); }, R"({"sdk":"analytics","event":"20th_rewarded"})"},
	};
	for (const auto& c : cases) {
		SCOPED_TRACE(c.analyticsLine);
		// The size before the call is also the index of the analytics line, and the attribution
		// line follows at before + 1.
		const std::size_t before = events->lines().size();
		c.send();
		ASSERT_EQ(events->lines().size(), before + 2);
		EXPECT_EQ(nlohmann::json::parse(events->lines()[before]), nlohmann::json::parse(c.analyticsLine));
		const auto attribution = nlohmann::json::parse(events->lines()[before + 1]);
		EXPECT_EQ(attribution["sdk"], "attribution");
		EXPECT_TRUE(attribution["values"].is_object()) << "an empty dictionary when there are no parameters";
	}
}

TEST_F(WyntoroAnalyticsTest, TheFirstLaunchIsNotCountedAsAnUpdate)
{
	// The first round is a first launch and must switch the flag off, the second a later launch
	// that must switch it on. Load passes the changed tree on before Init uses it.
	for (const bool firstLoad : {true, false}) {
		SCOPED_TRACE(firstLoad);
		saves.tree->IsFirstLoad = firstLoad;
		saves.Load();
		analytics.Init();
		EXPECT_EQ(analyticsSdk.config().handleFirstActivationAsUpdate, !firstLoad);
		EXPECT_EQ(analyticsSdk.config().sessionTimeoutSeconds, 300);
		EXPECT_TRUE(attributionSdk.started());
		EXPECT_TRUE(analytics.mediationConsent());
	}
	// The capture spans both rounds, and entries of every level are searched for the key.
	for (const auto& entry : log.Entries())
		EXPECT_EQ(entry.message.find(SecretKey), std::string::npos) << "keys are never logged";
}

TEST_F(WyntoroAnalyticsTest, NothingIsWrittenWhileConsentIsRefused)
{
	bool consent = false;
	// The query reads the local variable by reference, so changing it later takes effect without
	// setting the query again.
	events->SetConsentQuery([&] { return consent; });
	analytics.StarLevel(2);
	EXPECT_TRUE(events->lines().empty());
	// A refused event must not even create the file.
	EXPECT_FALSE(std::filesystem::exists(file));
	consent = true;
	analytics.StarLevel(2);
	// Two lines are one event for two SDKs, so the event refused earlier was dropped and not kept
	// for later.
	EXPECT_EQ(FileLines().size(), 2U);
}

}
