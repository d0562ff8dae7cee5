/*
 * Boots the game on a temporary data folder with a fixed clock, steps frames by hand, and checks
 * scenes, curtain, log, music requests and stored progress. The folder is the state that passes
 * from one launch to the next, so a test seeds it before building Launch, or ends a first Launch
 * before starting a second. StoredProgress reads the preferences in memory, while ReadPreferences
 * reads the file. Scene timings are game seconds counted over frames, not wall time.
 */
#include "BootTestRig.h"

#include "framework/Heart/IHearthService.h"
#include "framework/Infrastracture/IGameBehaviour.h"
#include "framework/Infrastracture/ILevelIndexChanger.h"
#include "framework/Infrastracture/Services/Saving/IPersistancePlayerDataService.h"
#include "framework/Infrastracture/Services/Saving/SaveData.h"
#include "framework/Infrastracture/GameBehaviour.h"
#include "framework/Infrastracture/LoadingCurtain.h"
#include "framework/Infrastracture/States/GameLoopState.h"
#include "framework/Infrastracture/States/LoadLobbyState.h"
#include "framework/SDK/Consent/ConsentDialog.h"

#include "engine/DiContainer.h"
#include "engine/GameObject.h"
#include "engine/audio/AudioRequest.h"
#include "engine/AudioSystem.h"

#include <gtest/gtest.h>

namespace {

using namespace BootTest;

// A matching Play request anywhere in the list is enough; whether the music still sounds
// afterwards is not checked.
bool PlayedMusic(engine::Runtime& runtime, const std::string& key)
{
	for (const engine::AudioRequest& request : runtime.audio().requests())
		if (request.clipKey == key && request.what == engine::AudioRequestKind::Play)
			return true;
	return false;
}

// The rig's default consent of true answers the dialog within the first frame, so the consent, the
// analytics event and the stored flags can be checked after a single step.
TEST(BootFlow, FirstLaunchAsksConsentAndPlaysLevelBehindTheGameCurtain)
{
	TempDataDir dir;
	Launch game(dir);
	auto* curtain = game.runtime->TryFindObjectOfType<Kestrane::Infastructure::LoadingCurtain>(true);
	ASSERT_NE(curtain, nullptr);
	game.runtime->Frame(1.0F / 60.0F);
	EXPECT_TRUE(curtain->IsShown());
	EXPECT_EQ(curtain->mode(), Kestrane::Infastructure::CurtainMode::Game);
	EXPECT_TRUE(game.log.Contains("Consent given"));
	EXPECT_TRUE(game.log.Contains("first_app_launch"));
	const auto stored = game.StoredProgress();
	EXPECT_EQ(stored["IsFirstLoad"], false);
	EXPECT_EQ(stored["IsAcceptedGDPR"], true);

	// Counting starts after the frame already run, about 0.017 s, which the 0.1 tolerance absorbs.
	const double seconds = game.RunUntilScene("GameScene");
	EXPECT_NEAR(seconds, 3.0, 0.1);
	game.runtime->RunFor(2.0F);
	EXPECT_FALSE(curtain->IsShown());
	EXPECT_TRUE(PlayedMusic(*game.runtime, Kestrane::Infastructure::GameLoopState::LevelMusic));
	// Comparing the file with the store in memory shows that the latest progress has been flushed,
	// not merely set.
	EXPECT_EQ(dir.ReadPreferences()["Progress"], game.runtime->preferences().GetString("Progress"));
}

TEST(BootFlow, SecondLaunchGoesToTheLobbyWithoutTheDialog)
{
	TempDataDir dir;
	{
		// The inner scope matters: the destructor shuts this launch down before the second one
		// reads the same folder.
		Launch first(dir);
		ASSERT_GT(first.RunUntilScene("GameScene"), 0.0);
	}
	// Starts 60 s later on the clock and passes no consent answer, so reaching the lobby depends
	// on the stored progress and not on a preset reply.
	Launch second(dir, 60.0, std::nullopt);
	auto* dialog = second.runtime->TryFindObjectOfType<Kestrane::Infastructure::ConsentDialog>(true);
	ASSERT_NE(dialog, nullptr);
	const double seconds = second.RunUntilScene("LobbyScene");
	EXPECT_NEAR(seconds, 3.0, 0.1);
	EXPECT_FALSE(dialog->IsAsking());
	EXPECT_FALSE(second.log.Contains("first_app_launch"));
	// One more frame runs after the scene becomes active before the music request is looked for.
	second.runtime->Frame(1.0F / 60.0F);
	EXPECT_TRUE(PlayedMusic(*second.runtime, Kestrane::Infastructure::LoadLobbyState::LobbyMusic));
}

TEST(BootFlow, DialogWaitsForThePlayersAnswerAndDeclineReachesTheLayers)
{
	TempDataDir dir;
	Launch game(dir, 0.0, std::nullopt);
	auto* dialog = game.runtime->TryFindObjectOfType<Kestrane::Infastructure::ConsentDialog>(true);
	ASSERT_NE(dialog, nullptr);
	// Must come before the first frame, because an automatic answer is taken as early as that and
	// the dialog would no longer be waiting.
	dialog->SetAutomaticAnswer(std::nullopt);
	game.runtime->RunFrames(30);
	EXPECT_TRUE(dialog->IsAsking());
	EXPECT_EQ(game.runtime->scenes().activeSceneName(), "BootstrapScene");
	EXPECT_EQ(game.StoredProgress(), nullptr);
	dialog->Answer(false);
	EXPECT_FALSE(dialog->HasConsent());
	EXPECT_GT(game.RunUntilScene("GameScene"), 0.0);
	// The flag is true even after a refusal: it records that the question was answered, while
	// HasConsent tells what the answer was.
	EXPECT_EQ(game.StoredProgress()["IsAcceptedGDPR"], true);
	// Without consent the analytics layers write nothing.
	EXPECT_FALSE(game.log.Contains("first_app_launch"));
}

// Compares raw text, so a change in key order, number format or a default value fails here as well
// as a missing field. The close time is the rig's start moment, 16:00 UTC, written with its
// 120-minute offset as 18:00+02:00.
TEST(BootFlow, StoredTreeAfterTheFirstLaunchMatchesTheGoldenText)
{
	TempDataDir dir;
	Launch game(dir);
	game.runtime->Frame(1.0F / 60.0F);
	EXPECT_EQ(game.runtime->preferences().GetString("Progress"),
		R"({"HealthData":{"Count":5,"LastCloseTime":"2025-03-01T18:00:00+02:00","RemainingTimeForNextHeart":1800.0},)"
		R"("EconomyData":{"Coins":0,"Stars":0},"BoosterData":[{"Count":1},{"Count":1},{"Count":1}],)"
		R"("QuestSaveData":{"CompletedQuests":{}},"SettingsData":{"Vibro":true,"Sound":true,"Music":true},)"
		R"("TutorialData":{"IsGameTutorialShowed":false,"IsLobbyTutorialShowed":false},"IsFirstLoad":false,)"
		R"("IsAcceptedGDPR":true,"Level":0,"UnlockedFeatures":[],"NotifiedAboutBoosters":[],)"
		R"("AnalyticsData":{"ShownRewardsCount":0}})");
}

// Text that cannot be parsed starts a new game at level 0 and is kept under another key. Text that
// parses is repaired in place: one stored booster becomes three, a missing quest map becomes an
// empty object, and level -7 becomes 0, with no copy set aside.
TEST(BootFlow, DamagedSavesAreKeptOrRepaired)
{
	struct Case {
		const char* name;
		std::string stored;
		const char* scene;
		int level;
		int boosterCount;
		bool keptAside;
	};
	const Case cases[] = {
		{"invalid JSON is kept aside", "{\"Level\":3,", "GameScene", 0, 3, true},
		{"partial parts are repaired",
			R"({"QuestSaveData":{},"BoosterData":[{"Count":4}],"IsFirstLoad":false,"IsAcceptedGDPR":true,"Level":2})",
			"LobbyScene", 2, 3, false},
		{"negative level reads as 0", R"({"IsFirstLoad":false,"IsAcceptedGDPR":true,"Level":-7})", "LobbyScene", 0, 3, false},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.name);
		TempDataDir dir;
		dir.StoreProgress(c.stored);
		Launch game(dir);
		ASSERT_GT(game.RunUntilScene(c.scene), 0.0);
		// Quit is followed by a frame before reading, so the checks see the progress as it stands
		// after the quit.
		game.runtime->Quit();
		game.runtime->Frame(1.0F / 60.0F);
		const auto stored = game.StoredProgress();
		EXPECT_EQ(stored["Level"], c.level);
		EXPECT_EQ(stored["BoosterData"].size(), static_cast<std::size_t>(c.boosterCount));
		EXPECT_TRUE(stored["QuestSaveData"]["CompletedQuests"].is_object());
		bool foundAside = false;
		const auto preferences = dir.ReadPreferences();
		// The key has a varying ending, so it is found by its prefix; rfind with position 0
		// matches at the beginning of the key alone. The value must equal the damaged text
		// character for character.
		for (const auto& [key, value] : preferences.items())
			if (key.rfind("Progress.unreadable-", 0) == 0) {
				foundAside = true;
				EXPECT_EQ(value, c.stored);
			}
		EXPECT_EQ(foundAside, c.keptAside);
	}
}

// The saved close time equals the rig's start moment, so the seconds given to Launch are exactly
// the time the game was closed.
TEST(BootFlow, HeartsComeBackForTheTimeTheGameWasClosed)
{
	struct Case {
		double closed;
		int hearts;
	};
	// With 1800 s left to the next heart, 1000 s earns none and exactly 1800 s earns one. 4000 s
	// covers two waits of 1800 s with 400 s over, giving 1 + 2 = 3. 100000 s would cover 55 waits,
	// but the count stops at 5.
	const Case cases[] = {{0, 1}, {1000, 1}, {1800, 2}, {4000, 3}, {100000, 5}};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.closed);
		TempDataDir dir;
		dir.StoreProgress(R"({"HealthData":{"Count":1,"LastCloseTime":"2025-03-01T18:00:00+02:00","RemainingTimeForNextHeart":1800.0},)"
						  R"("IsFirstLoad":false,"IsAcceptedGDPR":true})");
		Launch game(dir, c.closed);
		game.runtime->RunFrames(3);
		auto& hearts = game.runtime->projectContainer().Resolve<Kestrane::Infastructure::IHearthService>();
		EXPECT_EQ(hearts.Count(), c.hearts);
	}
}

// A new game has 5 hearts, so spending one must leave 4 in the file. The file is read after the
// scope has closed and the launch has shut down.
TEST(BootFlow, QuittingSavesTheLatestState)
{
	TempDataDir dir;
	{
		Launch game(dir);
		ASSERT_GT(game.RunUntilScene("GameScene"), 0.0);
		game.runtime->projectContainer().Resolve<Kestrane::Infastructure::IHearthService>().SpendHearth();
		game.runtime->Quit();
		game.runtime->Frame(1.0F / 60.0F);
	}
	// The preferences hold the progress as a JSON text inside JSON, so it has to be parsed a
	// second time.
	const auto stored = nlohmann::json::parse(dir.ReadPreferences()["Progress"].get<std::string>());
	EXPECT_EQ(stored["HealthData"]["Count"], 4);
}

TEST(BootFlow, LaterSceneChangesUseTheTransitionCurtainAndOneSecond)
{
	using namespace Kestrane::Infastructure;
	TempDataDir dir;
	Launch game(dir);
	ASSERT_GT(game.RunUntilScene("GameScene"), 0.0);
	// Lets the first curtain go away, so that the later checks see it shown anew by GoToLoby.
	game.runtime->RunFor(2.0F);
	auto* curtain = game.runtime->TryFindObjectOfType<LoadingCurtain>(true);
	ASSERT_NE(curtain, nullptr);
	auto& container = game.runtime->projectContainer();
	auto& behaviour = container.Resolve<IGameBehaviour>();

	behaviour.GoToLoby();
	EXPECT_EQ(curtain->mode(), CurtainMode::Transition);
	EXPECT_TRUE(curtain->IsShown());
	EXPECT_NEAR(game.RunUntilScene("LobbyScene"), 1.0, 0.1);
	game.runtime->RunFor(2.0F);
	EXPECT_FALSE(curtain->IsShown());
	EXPECT_TRUE(PlayedMusic(*game.runtime, LoadLobbyState::LobbyMusic));

	// Entering the level of number 5 records its feature.
	container.Resolve<ILevelIndexChanger>().UpdateLevel(4);
	// UpdateLevel took a zero-based index, so 4 stands for level number 5.
	behaviour.LoadLevel();
	EXPECT_EQ(curtain->mode(), CurtainMode::Transition);
	EXPECT_NEAR(game.RunUntilScene("GameScene"), 1.0, 0.1);
	game.runtime->Frame(1.0F / 60.0F);
	// The state machine is reached through the concrete class, hence the cast from the resolved
	// interface.
	auto* gameBehaviour = dynamic_cast<GameBehaviour*>(&behaviour);
	ASSERT_NE(gameBehaviour, nullptr);
	EXPECT_TRUE(gameBehaviour->GameStateMachine()->IsActive<GameLoopState>());
	const auto& tree = container.Resolve<Services::IPersistancePlayerDataService>().SaveData();
	ASSERT_TRUE(tree && tree->UnlockedFeatures);
	// Compares the whole list, so a feature recorded twice, or one added by the earlier level or
	// the lobby, would fail too.
	EXPECT_EQ(*tree->UnlockedFeatures, std::vector<std::string>{"Box"});
	game.runtime->RunFor(2.0F);
	EXPECT_FALSE(curtain->IsShown());
}

}
