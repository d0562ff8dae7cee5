/*
 * Covers the lobby's heart display and its play button over fake hearts, countdown, popups and
 * saving. The display changes its count as soon as the hearts report a change, but reads the
 * countdown and decides on the plus button once per frame, so tests run a frame before checking
 * those. The play button needs at least one heart; with one it vibrates, loads and saves in that
 * order, and without one it asks for the out-of-lives popup instead.
 */
#include "interface/UILogic/Buttons/PlayButton.h"
#include "interface/UILogic/Counters/HeartUI.h"

#include "content/Popups/FrameworkTemplates.h"
#include "framework/Audio/AudioService.h"
#include "framework/Popup/ButtonWraper.h"
#include "tests/interface/HeartsTestKit.h"
#include "tests/interface/InterfaceTestKit.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

namespace {

using namespace HeartsTestKit;
using InterfaceTestKit::FakePopups;
using InterfaceTestKit::FakeVibro;
using Kestrane::GameLogic::HeartUI;
using Kestrane::GameLogic::PlayButton;
using Kestrane::Infastructure::ButtonWraper;
using Kestrane::Infastructure::POPUP;

constexpr float Frame = 1.0F / 60.0F;

// Calls the click handler directly, without any pointer position or hit test; the object must
// carry a button.
void Press(engine::GameObject& object) { object.GetComponent<engine::Button>().OnPointerClick(); }

// Hearts, countdown and popups are declared before the runtime and so outlive it, which lets the
// display unsubscribe while it is being destroyed. The log capture also starts before the runtime
// does.
class HeartUITest : public ::testing::Test {
protected:
	HeartUITest()
	{
		engine::GameObject& root = runtime.CreateGameObject("Hearts");
		HeartUI::Parts parts;
		parts.heartCountText = countText = &runtime.CreateGameObject("Count", &root.transform()).AddComponent<engine::Text>();
		parts.timerText = timerText = &runtime.CreateGameObject("Timer", &root.transform()).AddComponent<engine::Text>();
		plus = &runtime.CreateGameObject("Plus", &root.transform());
		plus->AddComponent<engine::Button>();
		parts.plusButton = &plus->AddComponent<ButtonWraper>();
		display = &root.AddComponent<HeartUI>(parts);
	}

	FakeHearts hearts;
	FakeRegen regen;
	FakePopups popups;
	engine::LogCapture log;
	engine::Runtime runtime;
	engine::Text* countText = nullptr;
	engine::Text* timerText = nullptr;
	engine::GameObject* plus = nullptr;
	HeartUI* display = nullptr;
};

TEST_F(HeartUITest, TimerReadsFullAtTheMaximumAndThePlusButtonShowsOnlyWithoutHearts)
{
	struct Case {
		const char* name;
		int count;
		std::string left;
		std::string timer;
		bool plusShown;
	};
	// The maximum is 5, so at 5 and 6 the text is FULL even though the countdown still offers
	// 12:00. At 4 the countdown passes through unchanged, and an empty one gives an empty text.
	// The plus button appears at exactly 0.
	const Case cases[] = {
		{"full", 5, "12:00", "FULL", false},
		{"above the maximum", 6, "12:00", "FULL", false},
		{"one below", 4, "12:34", "12:34", false},
		{"one heart", 1, "00:05", "00:05", false},
		{"none left", 0, "29:59", "29:59", true},
		{"none left, countdown held", 0, "", "", true},
	};
	// Injected once for all rows, so each row also checks that the display leaves the state of the
	// row before, such as FULL at 6 turning into a time at 4.
	display->Constrcut(hearts, regen, popups);
	for (const Case& c : cases) {
		SCOPED_TRACE(c.name);
		hearts.Set(c.count);
		regen.left = c.left;
		runtime.Frame(Frame);
		EXPECT_EQ(countText->text(), std::to_string(c.count));
		EXPECT_EQ(timerText->text(), c.timer);
		EXPECT_EQ(plus->activeSelf(), c.plusShown);
	}
}

TEST_F(HeartUITest, CountFollowsEveryChangeAndTheTimerFollowsTheCountdown)
{
	// Set directly before injection, so the 3 checked below must have been read by Constrcut
	// itself.
	hearts.count = 3;
	display->Constrcut(hearts, regen, popups);
	EXPECT_EQ(countText->text(), "3") << "shown at once on injection";
	hearts.SpendHearth();
	EXPECT_EQ(countText->text(), "2") << "without waiting for a frame";
	regen.left = "10:00";
	runtime.Frame(Frame);
	EXPECT_EQ(timerText->text(), "10:00");
	regen.left = "09:59";
	runtime.Frame(Frame);
	EXPECT_EQ(timerText->text(), "09:59");
	while (hearts.count < hearts.max)
		hearts.TryAddHearth();
	runtime.Frame(Frame);
	EXPECT_EQ(countText->text(), "5");
	EXPECT_EQ(timerText->text(), "FULL");
}

TEST_F(HeartUITest, PlusOpensTheOutOfLivesPopupOverWhateverIsOpen)
{
	hearts.count = 0;
	display->Constrcut(hearts, regen, popups);
	// Drops whatever injection may have logged, so the count below covers just the five frames.
	log.Clear();
	runtime.RunFrames(5);
	ASSERT_TRUE(plus->activeSelf());
	EXPECT_EQ(log.Count(engine::LogLevel::Info), 1) << "running out of hearts is logged once, not every frame";
	EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Hearts: 0"));
	Press(*plus);
	ASSERT_EQ(popups.asked.size(), 1U);
	EXPECT_EQ(popups.asked[0], POPUP::PopupOutOfLives);

	// A hidden plus button does not listen, and the display no longer listens once it is disabled.
	hearts.Set(2);
	runtime.Frame(Frame);
	EXPECT_FALSE(plus->activeSelf());
	hearts.Set(0);
	runtime.Frame(Frame);
	// The plus button is still showing here, so the press does reach it; what must be gone is the
	// display's listener, and the popup count stays at 1.
	display->SetEnabled(false);
	Press(*plus);
	EXPECT_EQ(popups.asked.size(), 1U);
}

TEST_F(HeartUITest, AGoneDisplayStopsListeningToTheHearts)
{
	display->Constrcut(hearts, regen, popups);
	runtime.Destroy(display->gameObject());
	// Destroy only marks the object, and this carries the destruction out so that the listener
	// count can be checked.
	runtime.FlushDestroys();
	EXPECT_EQ(hearts.updated.Count(), 0U);
	// Raises the update once more with the display gone; a listener left behind would be called on
	// a destroyed object.
	hearts.SpendHearth();
}

// Takes a snapshot of the tap and save counts at the moment of loading, which turns the order of
// the three steps into numbers. The -1 stands for a load that has not happened.
class PlayButtonTest : public ::testing::Test {
protected:
	PlayButtonTest()
	{
		engine::GameObject& object = runtime.CreateGameObject("Play");
		object.AddComponent<engine::Button>();
		button = &object.AddComponent<PlayButton>();
		button->Construct(game, saves, hearts, facade, vibro);
		game.onLoad = [this] {
			tapsAtLoad = vibro.taps;
			savesAtLoad = saves.saves;
		};
	}

	FakeGameBehaviour game;
	FakeSaveLoadService saves;
	FakeHearts hearts;
	FakeLobbyFacade facade;
	FakeVibro vibro;
	engine::Runtime runtime;
	PlayButton* button = nullptr;
	int tapsAtLoad = -1;
	int savesAtLoad = -1;
};

TEST_F(PlayButtonTest, StartsTheLevelOnlyWhileAHeartIsLeft)
{
	struct Case {
		int hearts;
		bool loads;
	};
	// The negative count is there so that a test for "not zero" would fail: the level may start
	// only above 0.
	const Case cases[] = {{-1, false}, {0, false}, {1, true}, {5, true}};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.hearts);
		// The rows share one fixture, so the counters start from zero again for each.
		game.loads = 0;
		saves.saves = 0;
		vibro.taps = 0;
		facade.outOfLivesAsked = 0;
		hearts.count = c.hearts;
		Press(button->gameObject());
		EXPECT_EQ(game.loads, c.loads ? 1 : 0);
		EXPECT_EQ(saves.saves, c.loads ? 1 : 0);
		EXPECT_EQ(vibro.taps, c.loads ? 1 : 0);
		EXPECT_EQ(facade.outOfLivesAsked, c.loads ? 0 : 1);
		EXPECT_EQ(hearts.count, c.hearts) << "starting a level costs no heart";
	}
}

TEST_F(PlayButtonTest, VibratesThenLoadsThenSaves)
{
	hearts.count = 1;
	Press(button->gameObject());
	// One tap and no save at the time of loading, then one save afterwards, leave a single
	// possible order.
	EXPECT_EQ(tapsAtLoad, 1);
	EXPECT_EQ(savesAtLoad, 0);
	EXPECT_EQ(saves.saves, 1);
}

}
