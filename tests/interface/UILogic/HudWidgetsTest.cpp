/*
 * Runs the navigation buttons, the level label and the coin counter on bare game objects against
 * the rig's shared level index, game and wallet. A widget is injected from the project container
 * once its components are in place, and then its text, or the rig's values after a press, is
 * compared with what is expected.
 */
#include "interface/UILogic/Buttons/NextButton.h"
#include "interface/UILogic/Buttons/PreviousButton.h"
#include "interface/UILogic/Buttons/RestartButton.h"
#include "interface/UILogic/Counters/CoinCounter.h"
#include "interface/UILogic/Counters/LevelTextLabel.h"

#include "tests/interface/OutcomeTestKit.h"

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace OutcomeTestKit;

class HudWidgetsTest : public ::testing::Test, public OutcomeRig {
protected:
	template <class TButton>
	engine::GameObject& Make(const char* name)
	{
		// The engine Button goes on before TButton, and both before injection, so that the widget
		// finds its button and its services when the frame starts it.
		engine::GameObject& object = runtime.CreateGameObject(name);
		object.AddComponent<engine::Button>();
		object.AddComponent<TButton>();
		runtime.projectContainer().InjectGameObject(object);
		runtime.Frame(Frame);
		return object;
	}
};

TEST_F(HudWidgetsTest, NavigationButtonsMoveTheIndexAndLoadTheLevel)
{
	struct Case {
		const char* name;
		int from;
		int to;
	};
	engine::GameObject& next = Make<Kestrane::GameLogic::NextButton>("Next");
	engine::GameObject& previous = Make<Kestrane::GameLogic::PreviousButton>("Previous");
	engine::GameObject& restart = Make<Kestrane::GameLogic::RestartButton>("Restart");
	const struct {
		engine::GameObject* button;
		Case c;
	} cases[] = {
		{&next, {"next from the first level", 0, 1}},
		{&next, {"next further on", 6, 7}},
		{&previous, {"previous", 3, 2}},
		{&previous, {"previous on the first level stays on it", 0, 0}},
		{&restart, {"restart", 4, 4}},
	};
	// The rig is shared by the cases, so loads are compared with the count before the press.
	// Previous on index 0 must still load once, although the index stays at 0.
	for (const auto& [button, c] : cases) {
		SCOPED_TRACE(c.name);
		AtLevel(c.from);
		const int loads = game.loads;
		Press(*button);
		EXPECT_EQ(levels.Level(), c.to);
		EXPECT_EQ(game.loads, loads + 1);
	}
}

TEST_F(HudWidgetsTest, LevelLabelShowsTheOneBasedNumberAndTheCoinCounterFollowsTheWallet)
{
	AtLevel(0);
	engine::GameObject& label = runtime.CreateGameObject("LevelText");
	auto& text = label.AddComponent<engine::Text>();
	label.AddComponent<Kestrane::GameLogic::LevelTextLabel>();
	runtime.projectContainer().InjectGameObject(label);
	runtime.Frame(Frame);
	EXPECT_EQ(text.text(), "Level 1");
	AtLevel(8);
	runtime.Frame(Frame);
	EXPECT_EQ(text.text(), "Level 1") << "written once, on start";

	engine::GameObject& counter = runtime.CreateGameObject("Coins");
	auto& count = counter.AddComponent<engine::Text>();
	// The wallet holds 12 before the counter exists, so the first text proves that injection alone
	// shows the present amount; adding 30 then gives 42 without a frame.
	coins.count = 12;
	counter.AddComponent<Kestrane::GameLogic::CoinCounter>(&count);
	runtime.projectContainer().InjectGameObject(counter);
	EXPECT_EQ(count.text(), "12");
	coins.Add(30);
	EXPECT_EQ(count.text(), "42");
	// The frame lets the destruction finish; only then must the wallet's event have no listener
	// left.
	runtime.Destroy(counter);
	runtime.Frame(Frame);
	coins.Add(1);
	EXPECT_EQ(coins.changed.Count(), 0U) << "the counter let go of the wallet";
}

}
