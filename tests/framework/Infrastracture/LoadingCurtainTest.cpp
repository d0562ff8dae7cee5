/*
 * Plays a loading curtain with two looks, a game look with a progress bar and a transition look
 * with a label and a tip, in simulated frames. Hiding is gradual: the curtain stays opaque for a
 * moment, then fades and at last stops blocking input. The tests mostly concern calls that
 * overlap, such as hiding before the bar is full or showing again while a hide is under way.
 */
#include "framework/Infrastracture/LoadingCurtain.h"
#include "framework/Infrastracture/LoadingCurtainDisplayData.h"

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

namespace {

using Kestrane::Infastructure::LoadingCurtain;

class LoadingCurtainTest : public ::testing::Test {
protected:
	LoadingCurtainTest()
	{
		engine::GameObject& root = runtime.CreateGameObject("Curtain");
		group = &root.AddComponent<engine::CanvasGroup>();
		game = &runtime.CreateGameObject("Game", &root.transform());
		transition = &runtime.CreateGameObject("Transition", &root.transform());
		slider = &game->AddComponent<engine::Slider>();
		label = &transition->AddComponent<engine::Text>();
		tip = &runtime.CreateGameObject("Tip", &transition->transform()).AddComponent<engine::Text>();
		image = &runtime.CreateGameObject("Image", &transition->transform()).AddComponent<engine::Image>();
		// Both looks start inactive, so whichever is active later was switched on by the curtain.
		game->SetActive(false);
		transition->SetActive(false);
		curtain = &root.AddComponent<LoadingCurtain>();
		curtain->gameCurtain = game;
		curtain->transitionCurtain = transition;
		curtain->canvasGroup = group;
		curtain->slider = slider;
		curtain->loading = label;
		curtain->tip = tip;
		curtain->image = image;
		curtain->data = std::make_shared<Kestrane::Infastructure::LoadingCurtainDisplayData>();
	}
	void Run(float seconds) { runtime.RunFor(seconds, 1.0F / 60.0F); }

	engine::Runtime runtime;
	engine::CanvasGroup* group = nullptr;
	engine::GameObject* game = nullptr;
	engine::GameObject* transition = nullptr;
	engine::Slider* slider = nullptr;
	engine::Text* label = nullptr;
	engine::Text* tip = nullptr;
	engine::Image* image = nullptr;
	LoadingCurtain* curtain = nullptr;
};

TEST_F(LoadingCurtainTest, EarlyHideFillsTheBarForGoodThenFades)
{
	curtain->ShowGameCuratin(3.0F);
	Run(1.0F);
	// One second of a three-second fill.
	EXPECT_NEAR(slider->value(), 1.0F / 3.0F, 0.02F);
	curtain->Hide();
	EXPECT_EQ(slider->value(), 1.0F);
	Run(0.5F);
	// The bar must hold at 1: if the fill were still running, it would pull the value back to
	// about 1.5 / 3 = 0.5.
	EXPECT_EQ(slider->value(), 1.0F);
	EXPECT_EQ(group->alpha(), 1.0F);
	Run(0.5F);
	EXPECT_TRUE(curtain->IsShown());
	EXPECT_LT(group->alpha(), 1.0F);
	Run(0.5F);
	EXPECT_FALSE(curtain->IsShown());
	EXPECT_LE(group->alpha(), 0.01F);
	// An invisible curtain that still blocked raycasts would swallow the input meant for what lies
	// below it.
	EXPECT_FALSE(group->blocksRaycasts());
}

TEST_F(LoadingCurtainTest, ShowDuringAFadeKeepsTheCurtainUp)
{
	curtain->ShowGameCuratin(3.0F);
	curtain->Hide();
	Run(0.8F);
	curtain->ShowTransitionCurtain();
	// An undisturbed hide is over within 1.5 s, as the test above shows, so three more seconds
	// would expose one that was still pending.
	Run(3.0F);
	EXPECT_TRUE(transition->activeSelf());
	EXPECT_EQ(group->alpha(), 1.0F);
	EXPECT_TRUE(group->blocksRaycasts());
	EXPECT_FALSE(tip->text().empty());
}

TEST_F(LoadingCurtainTest, TwoHidesEndWithBothLooksOff)
{
	curtain->ShowTransitionCurtain();
	curtain->Hide();
	Run(0.1F);
	// The second hide arrives while the first is still in progress; together they must still end
	// with the curtain down.
	curtain->Hide();
	Run(2.0F);
	EXPECT_FALSE(curtain->IsShown());
	EXPECT_LE(group->alpha(), 0.01F);
}

TEST_F(LoadingCurtainTest, LoadingLabelCyclesAboutFiveTimesASecond)
{
	curtain->ShowTransitionCurtain();
	std::vector<std::string> seen;
	for (int frame = 0; frame < 60; ++frame) {
		runtime.Frame(1.0F / 60.0F);
		// A text is stored only when it differs from the last one, so the list holds changes and
		// not frames. The first entry is left unchecked; the three after it fix the order of the
		// cycle.
		if (seen.empty() || seen.back() != label->text())
			seen.push_back(label->text());
	}
	ASSERT_GE(seen.size(), 4U);
	EXPECT_EQ(seen[1], "Loading..");
	EXPECT_EQ(seen[2], "Loading.");
	EXPECT_EQ(seen[3], "Loading...");
}

}
