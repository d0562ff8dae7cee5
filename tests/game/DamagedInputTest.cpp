/*
 * Runs one table of damaged inputs through a full boot. A case spoils the data folder before
 * Launch is built, then the test waits for a playable scene, searches the captured log for the
 * complaint, and compares hearts, stars and level with what should have survived. Order matters:
 * damage done after Launch would miss the reading at start.
 */
#include "tests/game/BootTestRig.h"

#include "framework/Economy/ICurrency.h"
#include "framework/Heart/IHearthService.h"

#include "engine/DiContainer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

namespace {

using BootTest::Launch;
using BootTest::TempDataDir;

// A player's progress as a previous run left it: level 3, 4 stars, 2 hearts.
const std::string Progress = R"({"HealthData":{"Count":2,"LastCloseTime":"2025-03-01T18:00:00+02:00","RemainingTimeForNextHeart":600.0},)"
							 R"("EconomyData":{"Coins":50,"Stars":4},"IsFirstLoad":false,"IsAcceptedGDPR":true,"Level":3})";

// Each damaged input a player has met, as a small fixture: the game starts, the log names the file and the
// field, and what the damage did not touch is kept.
TEST(DamagedInput, TheGameStartsNamesTheFileAndFieldAndKeepsTheRest)
{
	struct Case {
		const char* name;
		std::function<void(const TempDataDir&)> damage;
		const char* file;
		const char* field;
		bool progressKept;
		// 2 means the saved hearts survived; 5 is the count a new game starts with, used when the
		// stored one cannot be read.
		int hearts;
	};
	const Case cases[] = {
		{"a number beyond a double in the preferences",
			[](const TempDataDir& dir) { std::ofstream(dir.path / "preferences.json") << R"({"Volume": 1e400})"; },
			"preferences.json", "not valid JSON", false, 5},
		{"a preference that is not text",
			[](const TempDataDir& dir) {
				// Written by hand because StoreProgress puts down the "Progress" key alone. The
				// consent is the number 1 here, where the game stores the text "1".
				std::ofstream(dir.path / "preferences.json")
					<< nlohmann::json{{"Progress", Progress}, {"ConsentAccepted", 1}}.dump();
			},
			"preferences.json", "\"ConsentAccepted\"", true, 2},
		{"a switch of the local advertisement given as a number",
			[](const TempDataDir& dir) {
				dir.StoreProgress(Progress);
				std::ofstream(dir.path / "settings.json") << R"({"LocalAd": {"grantReward": 1, "loadSeconds": "soon"}})";
			},
			"settings.json", "LocalAd.grantReward", true, 2},
		{"a folder in the place of the settings",
			[](const TempDataDir& dir) {
				dir.StoreProgress(Progress);
				std::filesystem::create_directories(dir.path / "settings.json");
			},
			"settings.json", "", true, 2},
		{"hearts stored as text",
			[](const TempDataDir& dir) {
				std::string progress = Progress;
				// The 9 characters replaced are "Count":2 with its quotes. The search finds the
				// hearts' count because the economy part has no such key. A copy is changed, since
				// the other cases share the constant.
				progress.replace(progress.find("\"Count\":2"), 9, "\"Count\":\"2\"");
				dir.StoreProgress(progress);
			},
			"Progress", "HealthData.Count", true, 5},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.name);
		TempDataDir dir;
		c.damage(dir);
		Launch game(dir);
		engine::Runtime& runtime = *game.runtime;
		// Either scene counts as started: a lost progress leads to the first level, a kept one to
		// the lobby.
		ASSERT_TRUE(runtime.RunUntil(
			[&] {
				const std::string scene = runtime.scenes().activeSceneName();
				return scene == "LobbyScene" || scene == "GameScene";
			},
			60 * 20));
		bool named = false;
		// One entry above Info level must hold both names; two separate messages with one name
		// apiece do not count.
		for (const auto& entry : game.log.Entries())
			named = named || (entry.level != engine::LogLevel::Info && entry.message.find(c.file) != std::string::npos &&
						 entry.message.find(c.field) != std::string::npos);
		EXPECT_TRUE(named) << "an error or warning names " << c.file << " and " << c.field;
		auto& container = runtime.projectContainer();
		// The clock stands at the saved close time, so no heart is earned while closed and a kept
		// count stays 2.
		EXPECT_EQ(container.Resolve<Kestrane::Infastructure::IHearthService>().Count(), c.hearts);
		if (c.progressKept) {
			EXPECT_EQ(container.Resolve<Kestrane::Infastructure::IStarCurrency>().Count(), 4);
			EXPECT_EQ(game.StoredProgress()["Level"], 3);
		}
	}
}

}
