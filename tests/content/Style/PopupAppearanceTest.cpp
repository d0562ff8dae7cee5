#include "content/Popups/PopupFrame.h"
#include "content/Style/UiStyle.h"

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

namespace {

using namespace Kestrane::Content;

struct PopupAppearanceTest : ::testing::Test {
	engine::Runtime runtime;
	// Made from runtime, so runtime has to be declared before it.
	engine::GameObject& root = runtime.CreateGameObject("Popup");
	engine::GameObject* panel = nullptr;

	void SetUp() override
	{
		// The root is off while the frame is built, so the opening starts when a test switches it
		// on and not during setup.
		root.SetActive(false);
		PopupFrameOptions options;
		options.title = "Quests";
		panel = &BuildPopupFrame(root, options);
	}
	void Run(float seconds)
	{
		for (float t = 0.0F; t < seconds; t += 1.0F / 60.0F)
			runtime.Frame(1.0F / 60.0F);
	}
	[[nodiscard]] float BlockerAlpha() const
	{
		return root.transform().TryFind("Blocker")->gameObject().GetComponent<engine::Image>().color().a;
	}
};

TEST_F(PopupAppearanceTest, OpensGrowingOverADimmingScreen)
{
	root.SetActive(true);
	EXPECT_FLOAT_EQ(Style::PopupOpenFromScale, panel->transform().localScale().x);
	EXPECT_FLOAT_EQ(0.0F, BlockerAlpha());
	// The extra tenth of a second carries the run past the end of the animation, so the final
	// values can be compared.
	Run(Style::PopupOpenSeconds + 0.1F);
	EXPECT_FLOAT_EQ(1.0F, panel->transform().localScale().x);
	EXPECT_NEAR(Style::DimAlpha, BlockerAlpha(), 1e-4F);
}

// The popup goes at once, as the popup says; only a stand-in that catches no tap plays the closing, then goes.
TEST_F(PopupAppearanceTest, ClosesAtOnceLeavingAStandInThatShrinksAway)
{
	root.SetActive(true);
	Run(0.5F);
	root.SetActive(false);
	engine::GameObject* standIn = runtime.TryFind("PopupClosing");
	ASSERT_NE(standIn, nullptr);
	for (engine::Image* image : standIn->GetComponentsInChildren<engine::Image>(true))
		EXPECT_FALSE(image->raycastTarget());
	Run(Style::PopupCloseSeconds + 0.1F);
	EXPECT_EQ(nullptr, runtime.TryFind("PopupClosing"));
	// Showing again starts the opening afresh.
	root.SetActive(true);
	EXPECT_FLOAT_EQ(Style::PopupOpenFromScale, panel->transform().localScale().x);
}

TEST_F(PopupAppearanceTest, APopupDestroyedWithItsSceneLeavesNoStandIn)
{
	root.SetActive(true);
	Run(0.5F);
	runtime.Destroy(root);
	runtime.Frame(1.0F / 60.0F);
	EXPECT_EQ(nullptr, runtime.TryFind("PopupClosing"));
}

}
