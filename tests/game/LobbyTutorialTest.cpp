/*
 * Follows the lobby's tutorial hand from the quest button to the quest popup, and checks that it
 * is shown only once. Saves differ in the tutorial flag and the coins, and a finished or
 * interrupted run is judged by the flag it stores. The last test starts with the tutorial already
 * shown, to check the coin counter, the settings popup and the message behind the shop tab.
 */
#include "tests/game/BootTestRig.h"

#include "interface/UILogic/Popup/QuestPopup.h"
#include "interface/UILogic/Popup/SettingsPopup.h"

#include "framework/Popup/InfoPopup.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using BootTest::Launch;
using BootTest::TempDataDir;
using Kestrane::GameLogic::QuestPopup;

// The game tutorial is marked as shown either way, so only the lobby's own flag decides whether
// the hand appears.
std::string Progress(bool lobbyTutorialShown, int coins = 0)
{
	return std::string(R"({"EconomyData":{"Coins":)") + std::to_string(coins) +
		R"(,"Stars":0},"TutorialData":{"IsGameTutorialShowed":true,"IsLobbyTutorialShowed":)" +
		(lobbyTutorialShown ? "true" : "false") + R"(},"IsFirstLoad":false,"IsAcceptedGDPR":true})";
}

// Calls the button's handler directly, without a raycast, so it works whatever lies over the
// button.
void Click(engine::Runtime& runtime, const char* name)
{
	engine::GameObject* object = runtime.TryFind(name);
	ASSERT_NE(object, nullptr) << name;
	object->GetComponent<engine::Button>().OnPointerClick();
}

// Gives false for a tutorial that is missing as well as for one that is switched off, so either
// counts as ended.
bool HandShown(engine::Runtime& runtime)
{
	const engine::GameObject* tutorial = runtime.TryFind("LobbyTutorial");
	return tutorial != nullptr && tutorial->activeInHierarchy();
}

TEST(LobbyTutorial, PointsAtTheQuestsThenAtTheBuyButtonAndEndsWithThePopupOnce)
{
	TempDataDir dir;
	dir.StoreProgress(Progress(false));
	{
		Launch game(dir);
		engine::Runtime& runtime = *game.runtime;
		ASSERT_GE(game.RunUntilScene("LobbyScene"), 0.0);
		runtime.RunFor(2.0F);
		ASSERT_TRUE(HandShown(runtime));
		// The reference is kept while the popup opens: the same hand is moved to its second
		// target, so its new position can be read through it.
		const auto& hand = runtime.TryFind("TutorialHand")->GetComponent<engine::RectTransform>();
		const auto& quests = runtime.TryFind("QuestButton")->GetComponent<engine::RectTransform>();
		// Hand and button are compared in screen units because their anchored positions need not
		// share a parent.
		EXPECT_NEAR(hand.screenPosition().x, quests.screenPosition().x, 1.0F);
		EXPECT_NEAR(hand.screenPosition().y, quests.screenPosition().y, 1.0F);

		Click(runtime, "QuestButton");
		ASSERT_TRUE(runtime.RunUntil([&] { return runtime.TryFindObjectOfType<QuestPopup>() != nullptr; }, 120));
		EXPECT_TRUE(HandShown(runtime));
		EXPECT_FLOAT_EQ(hand.anchoredPosition().x, 262.0F);
		EXPECT_FLOAT_EQ(hand.anchoredPosition().y, 150.0F);

		// Closed without buying: the tutorial ends all the same.
		runtime.TryFindObjectOfType<QuestPopup>()->Close();
		// One frame lets the tutorial notice that the popup has closed.
		runtime.Frame(1.0F / 60.0F);
		EXPECT_FALSE(HandShown(runtime));
		runtime.Quit();
		runtime.Frame(1.0F / 60.0F);
		EXPECT_EQ(game.StoredProgress()["TutorialData"]["IsLobbyTutorialShowed"], true);
	}
	// The first game was destroyed with its block, so the stored flag is what keeps the hand away
	// this time.
	Launch again(dir);
	ASSERT_GE(again.RunUntilScene("LobbyScene"), 0.0);
	again.runtime->RunFor(1.0F);
	EXPECT_FALSE(HandShown(*again.runtime)) << "shown once";
}

// Quits while the hand is still showing. A flag written only at the tutorial's end would still be
// false in this save.
TEST(LobbyTutorial, FlagIsSetWhenItStartsSoALobbyLeftHalfwayDoesNotShowItAgain)
{
	TempDataDir dir;
	dir.StoreProgress(Progress(false));
	Launch game(dir);
	ASSERT_GE(game.RunUntilScene("LobbyScene"), 0.0);
	game.runtime->RunFor(1.0F);
	EXPECT_TRUE(HandShown(*game.runtime));
	game.runtime->Quit();
	game.runtime->Frame(1.0F / 60.0F);
	EXPECT_EQ(game.StoredProgress()["TutorialData"]["IsLobbyTutorialShowed"], true);
}

TEST(LobbyWidgets, CoinCounterSettingsAndComingSoonTabs)
{
	TempDataDir dir;
	// The tutorial flag is true so that no hand is expected, and 123 is a count that the coin text
	// cannot show by default.
	dir.StoreProgress(Progress(true, 123));
	Launch game(dir);
	engine::Runtime& runtime = *game.runtime;
	ASSERT_GE(game.RunUntilScene("LobbyScene"), 0.0);
	runtime.RunFor(2.0F);
	EXPECT_FALSE(HandShown(runtime));
	EXPECT_EQ(runtime.TryFind("CoinCount")->GetComponent<engine::Text>().text(), "123");

	Click(runtime, "SettingsButton");
	ASSERT_TRUE(runtime.RunUntil(
		[&] { return runtime.TryFindObjectOfType<Kestrane::GameLogic::SettingsPopup>() != nullptr; }, 120));
	// Settings is closed before the shop tab is pressed, so that the two popups do not overlap.
	runtime.TryFindObjectOfType<Kestrane::GameLogic::SettingsPopup>()->Close();
	runtime.Frame(1.0F / 60.0F);

	Click(runtime, "ShopTab");
	ASSERT_TRUE(runtime.RunUntil(
		[&] { return runtime.TryFindObjectOfType<Kestrane::Infastructure::InfoPopup>() != nullptr; }, 120));
	runtime.Frame(1.0F / 60.0F);
	engine::GameObject* info = runtime.TryFind("PopupInfo");
	ASSERT_NE(info, nullptr);
	bool comingSoon = false;
	// Hidden objects are searched too, and a single text that matches exactly is enough.
	for (engine::GameObject* object : info->Subtree(true))
		if (auto* text = object->TryGetComponent<engine::Text>())
			comingSoon = comingSoon || text->text() == "Coming Soon";
	EXPECT_TRUE(comingSoon);
}

}
