/*
 * Taps the real screen positions of buttons to check what an open popup lets through and what it
 * blocks. The fixture starts a lobby without stars and opens the quest popup by a tap. One test
 * then closes that popup while an info message shows above it; the other taps Play behind it and
 * expects the lobby to stay.
 */
#include "tests/game/BootTestRig.h"

#include "framework/Popup/ButtonWraper.h"
#include "framework/Popup/InfoPopup.h"
#include "interface/UILogic/Popup/QuestPopup.h"
#include "interface/UILogic/Popup/QuestTask.h"

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

namespace {

using BootTest::Launch;
using BootTest::TempDataDir;
using Kestrane::GameLogic::QuestPopup;

constexpr float Frame = 1.0F / 60.0F;

// A finger on the middle of the object, as the screen shows it: the tap goes through the real raycast.
void TapOn(engine::Runtime& runtime, const engine::GameObject& object)
{
	const engine::Vector2 point = object.GetComponent<engine::RectTransform>().screenRect().center();
	// Press and release fall in separate frames, so the input sees a finger go down and then lift,
	// as in a real tap.
	runtime.input().InjectPointerDown(point);
	runtime.Frame(Frame);
	runtime.input().InjectPointerUp(point);
	runtime.Frame(Frame);
}

class PopupBlockingTest : public ::testing::Test {
protected:
	// The lobby with too few stars for any quest, its quest popup open.
	QuestPopup* OpenQuestPopup()
	{
		// With no stars the player cannot pay, so a row offers its grey button, which brings up
		// the info message.
		dir.StoreProgress(R"({"EconomyData":{"Coins":0,"Stars":0},"IsFirstLoad":false,"IsAcceptedGDPR":true})");
		game = std::make_unique<Launch>(dir);
		engine::Runtime& runtime = *game->runtime;
		if (game->RunUntilScene("LobbyScene") < 0.0)
			return nullptr;
		runtime.RunFor(4.0F);
		if (engine::GameObject* questButton = runtime.TryFind("QuestButton"))
			TapOn(runtime, *questButton);
		// The result is not checked here: a popup that never opened makes the last line return
		// null, and the tests assert on that.
		runtime.RunUntil([&] { return runtime.TryFindObjectOfType<QuestPopup>() != nullptr; }, 120);
		runtime.RunFor(1.0F);
		return runtime.TryFindObjectOfType<QuestPopup>();
	}

	// The directory is declared before the game, so the game is destroyed first, while its
	// directory object still exists.
	TempDataDir dir;
	std::unique_ptr<Launch> game;
};

TEST_F(PopupBlockingTest, TheCloseButtonWorksWhileTheInfoMessageShows)
{
	QuestPopup* popup = OpenQuestPopup();
	ASSERT_NE(popup, nullptr);
	engine::Runtime& runtime = *game->runtime;
	Kestrane::GameLogic::QuestTask* row = popup->QuestTasks().at(0);
	TapOn(runtime, row->yesGrayButton()->gameObject());
	ASSERT_TRUE(runtime.RunUntil([&] { return runtime.TryFindObjectOfType<Kestrane::Infastructure::InfoPopup>() != nullptr; }, 60));
	// Long enough for the message to appear, and well short of the 1.5 seconds after which it
	// closes itself.
	runtime.RunFor(0.2F);

	engine::GameObject* close = runtime.TryFind("CloseButton");
	ASSERT_NE(close, nullptr);
	TapOn(runtime, *close);
	// Shows that the tap was made while the message was still up; otherwise the popup closing
	// would prove nothing about blocking.
	EXPECT_NE(runtime.TryFindObjectOfType<Kestrane::Infastructure::InfoPopup>(), nullptr) << "the message still shows";
	runtime.RunFor(1.0F);
	EXPECT_EQ(runtime.TryFindObjectOfType<QuestPopup>(), nullptr) << "the tap reached the quest popup's close button";
}

TEST_F(PopupBlockingTest, PlayBehindTheQuestPopupDoesNotStartTheLevel)
{
	ASSERT_NE(OpenQuestPopup(), nullptr);
	engine::Runtime& runtime = *game->runtime;
	engine::GameObject* play = runtime.TryFind("PlayButton");
	ASSERT_NE(play, nullptr);
	TapOn(runtime, *play);
	// Play takes about one second to reach GameScene, so five seconds would reveal a level that
	// had started.
	runtime.RunFor(5.0F);
	EXPECT_EQ(runtime.scenes().activeSceneName(), "LobbyScene");
	EXPECT_NE(runtime.TryFindObjectOfType<QuestPopup>(), nullptr);
}

}
