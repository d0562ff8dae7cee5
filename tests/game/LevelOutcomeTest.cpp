/*
 * Plays a level from the lobby's Play button to its end and checks what that ending leaves behind.
 * Each test stores a progress record, builds the Rig on the same directory, enters the level
 * through Click and ends it with taps on animals. One path wins and claims the reward, the other
 * fills the open places and gives up the revive. The results are then compared in three places:
 * the stored progress JSON, the project services and the labels of the lobby.
 */
#include "tests/game/LevelPlayRig.h"

#include "framework/Data/EconomyConfig.h"
#include "framework/Economy/ICurrency.h"
#include "framework/Heart/IHearthService.h"
#include "interface/UILogic/Popup/LevelFailedPopup.h"
#include "interface/UILogic/Popup/RevivePopup.h"
#include "interface/UILogic/Popup/WinPopup.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <algorithm>
#include <fstream>
#include <string>

namespace {

using namespace Kestrane::GameLogic;
using BootTest::TempDataDir;
using LevelPlay::Rig;

// The level is a zero-based index, so 0 plays Level_01.json. With IsFirstLoad false the game stops
// in the lobby, which both tests wait for. TutorialData is left out, and the win test expects the
// tutorial hand to appear all the same.
std::string LobbyProgress(int hearts, int level)
{
	return R"({"HealthData":{"Count":)" + std::to_string(hearts) +
		R"(,"LastCloseTime":"2025-03-01T18:00:00+02:00","RemainingTimeForNextHeart":1800.0},)"
		R"("EconomyData":{"Coins":0,"Stars":0},"IsFirstLoad":false,"IsAcceptedGDPR":true,"Level":)" +
		std::to_string(level) + "}";
}

// With exceptions turned off in the parser, text that is not valid JSON gives a discarded value
// instead of a throw here.
nlohmann::json Stored(engine::Runtime& runtime)
{
	return nlohmann::json::parse(runtime.preferences().GetString("Progress"), nullptr, false);
}

// Finds a button anywhere (popups included) and clicks it as the event system would.
void Click(engine::Runtime& runtime, const std::string& name)
{
	// The name alone is not enough: an inactive object or one already being destroyed may carry
	// the same name, so both are passed over.
	for (const auto& object : runtime.objects())
		if (object->name() == name && object->activeInHierarchy() && !object->IsDestroying()) {
			auto& button = object->GetComponent<engine::Button>();
			// A failed ASSERT returns from this helper only. The calling test records the failure
			// but runs on to its next line.
			ASSERT_TRUE(button.IsInteractable()) << name;
			button.OnPointerClick();
			return;
		}
	FAIL() << "no active " << name;
}

template <class T>
bool RunUntilShown(engine::Runtime& runtime)
{
	// The limit counts frames, 300 of them or five seconds at 60 a second.
	return runtime.RunUntil([&] { return runtime.TryFindObjectOfType<T>() != nullptr; }, 60 * 5);
}

// Six pigs and three cows, all free; the cow bus comes first, so five pigs fill the five open places.
std::filesystem::path AssetsWithParkingLevel(const TempDataDir& dir)
{
	// The quaternion is either the identity or, for back, (0, 1, 0, 0), a half turn about the y
	// axis.
	auto animal = [](const char* kind, float x, float z, bool back) {
		return std::string(R"({"PlaceIdentifier": {"TextureIdentifier": "First", "TypeIdentifier": ")") + kind +
			R"("}, "Positon": {"x": )" + std::to_string(x) + R"(, "y": 0, "z": )" + std::to_string(z) +
			R"(}, "Quaternion": {"x": 0, "y": )" + (back ? "1" : "0") + R"(, "z": 0, "w": )" + (back ? "0" : "1") +
			R"(}, "IsHiding": false})";
	};
	std::string animals;
	// The front row stands at z 2.6 with x running -2.6, -1.3, 0, 1.3, 2.6.
	for (int i = 0; i < 5; ++i)
		animals += animal("Pig", -2.6F + 1.3F * static_cast<float>(i), 2.6F, false) + ",";
	animals += animal("Pig", -2.6F, 0.0F, true);
	// The cows bring their comma in front, so the list ends without one; a trailing comma would
	// make the parse below throw.
	for (int i = 1; i < 4; ++i)
		animals += "," + animal("Cow", -2.6F + 1.3F * static_cast<float>(i), 0.0F, true);
	const auto bus = [](const char* kind) {
		return std::string(R"({"PlaceIdentifier": {"TextureIdentifier": "First", "TypeIdentifier": ")") + kind + R"("}})";
	};
	nlohmann::json level;
	level["IsHardLevel"] = false;
	level["_animalsSpawnData"] = nlohmann::json::parse("[" + animals + "]");
	level["_busSpawnData"] = nlohmann::json::parse("[" + bus("Cow") + "," + bus("Pig") + "," + bus("Pig") + "]");
	level["_littleHouseSpawnData"] = nlohmann::json::array();
	level["_conveyerSpawnData"] = nlohmann::json::array();
	const std::filesystem::path assets = dir.path / "assets";
	// Without an overwrite option this copy throws when a file is already there, so call it once
	// per directory.
	std::filesystem::copy(FARM_ASSETS_DIR, assets, std::filesystem::copy_options::recursive);
	// The temporary stream closes at the end of this statement, so the level is fully written
	// before a game reads it.
	std::ofstream(assets / "levels" / "Level_01.json") << level.dump();
	return assets;
}

TEST(LevelOutcome, TheFirstLevelWonByTapsIsClaimedAndTheLobbyHasTheStarTheCoinsAndTheNextLevel)
{
	TempDataDir dir;
	dir.StoreProgress(LobbyProgress(5, 0));
	Rig game(dir);
	engine::Runtime& runtime = *game.runtime;
	ASSERT_TRUE(runtime.RunUntil([&] { return runtime.scenes().activeSceneName() == "LobbyScene"; }, 60 * 20));
	runtime.RunFor(1.0F);
	Click(runtime, "PlayButton");
	ASSERT_TRUE(game.RunUntilLevel(3));
	runtime.RunFor(3.0F);
	EXPECT_TRUE(runtime.TryFind("GameTutorial")->activeInHierarchy()) << "the first level shows the hand";
	// The list is taken once, before the first tap, and the animals are tapped in whatever order
	// it gives.
	for (AnimalFacade* animal : game.Animals())
		ASSERT_TRUE(game.Tap(animal->gameObject().name()));
	ASSERT_TRUE(game.RunUntilState(LevelState::Win));
	ASSERT_TRUE(RunUntilShown<WinPopup>(runtime));
	runtime.RunFor(2.0F);

	// The reward is read from the game's config, not written as a number here. Progress starts at
	// 0 coins, so the total after the claim equals the reward.
	const int winCoins = runtime.projectContainer().Resolve<Kestrane::EconomyConfig>().MoneyForWin;
	Click(runtime, "ClaimButton");
	// No frame runs between the click and this read, so the claim must store progress within the
	// click itself.
	const auto stored = Stored(runtime);
	EXPECT_EQ(stored["EconomyData"]["Coins"], winCoins) << "the claim is stored at once";
	EXPECT_EQ(stored["EconomyData"]["Stars"], 1);
	EXPECT_EQ(stored["Level"], 1);
	EXPECT_EQ(stored["TutorialData"]["IsGameTutorialShowed"], true);
	ASSERT_TRUE(runtime.RunUntil([&] { return runtime.scenes().activeSceneName() == "LobbyScene"; }, 60 * 10));
	runtime.RunFor(3.0F);
	EXPECT_EQ(runtime.projectContainer().Resolve<Kestrane::Infastructure::IStarCurrency>().Count(), 1);
	EXPECT_EQ(runtime.projectContainer().Resolve<Kestrane::Infastructure::ICoinCurrency>().Count(), winCoins);
	EXPECT_EQ(runtime.TryFind("CoinCount")->GetComponent<engine::Text>().text(), std::to_string(winCoins));
	EXPECT_EQ(runtime.projectContainer().Resolve<Kestrane::Infastructure::IHearthService>().Count(), 5);
	runtime.Quit();
	runtime.Frame(1.0F / 60.0F);
	// Whatever is written while quitting must not put the old level or star count back.
	EXPECT_EQ(Stored(runtime)["Level"], 1);
	EXPECT_EQ(Stored(runtime)["EconomyData"]["Stars"], 1);
}

TEST(LevelOutcome, ALostLevelWhoseReviveIsDeclinedCostsOneHeartInTheLobby)
{
	TempDataDir dir;
	dir.StoreProgress(LobbyProgress(5, 0));
	Kestrane::Content::GameContentOptions content;
	content.assetsDir = AssetsWithParkingLevel(dir).string();
	Rig game(dir, content);
	engine::Runtime& runtime = *game.runtime;
	ASSERT_TRUE(runtime.RunUntil([&] { return runtime.scenes().activeSceneName() == "LobbyScene"; }, 60 * 20));
	runtime.RunFor(1.0F);
	Click(runtime, "PlayButton");
	ASSERT_TRUE(game.RunUntilLevel(9));
	runtime.RunFor(3.0F);
	// The z test keeps the sixth pig, at z 0, out of the taps: the five at z 2.6 are exactly
	// enough to fill the open places.
	for (AnimalFacade* animal : game.Animals())
		if (animal->PlaceIdentifierHolder()->PlaceIdentifier().ToString() == "Pig_First" && animal->transform().position().z > 1.0F) {
			ASSERT_TRUE(game.Tap(animal->gameObject().name()));
		}
	ASSERT_TRUE(game.RunUntilState(LevelState::TryRevive));
	ASSERT_TRUE(RunUntilShown<RevivePopup>(runtime));
	runtime.Frame(1.0F / 60.0F);
	Click(runtime, "GiveUpButton");
	EXPECT_EQ(Stored(runtime)["HealthData"]["Count"], 4) << "the spent heart is stored at once";
	ASSERT_TRUE(runtime.RunUntil([&] { return runtime.scenes().activeSceneName() == "LobbyScene"; }, 60 * 10));
	runtime.RunFor(2.0F);
	EXPECT_EQ(runtime.projectContainer().Resolve<Kestrane::Infastructure::IHearthService>().Count(), 4);
	EXPECT_EQ(runtime.TryFind("HeartCount")->GetComponent<engine::Text>().text(), "4");
	// Passing true also finds inactive objects, so this fails even for a popup that was made but
	// is hidden.
	EXPECT_EQ(runtime.TryFindObjectOfType<LevelFailedPopup>(true), nullptr) << "giving up shows no lose popup";
	const auto& entries = game.log.Entries();
	EXPECT_EQ(std::count_if(entries.begin(), entries.end(), [](const engine::LogEntry& entry) { return entry.message == "lose_level"; }), 1)
		<< "reported once";
	// A lost level does not move the player on.
	EXPECT_EQ(Stored(runtime)["Level"], 0);
}

}
