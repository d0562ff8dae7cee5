/*
 * Checks the list of draw items the UI system builds from the canvases: which objects are in it,
 * in what order, and with which pixel rectangle, colour and fill. Each test sets up a scene,
 * collects the list and compares it, often changing one setting and collecting again. The last
 * test covers the scale between screen pixels and canvas units on which those rectangles depend.
 */
#include "engine/UiSystem.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestScene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

// The ":text" suffix tells text items from images, so one list of strings checks order, object and
// kind together.
std::vector<std::string> Names(const std::vector<UiDrawItem>& items)
{
	std::vector<std::string> names;
	for (const UiDrawItem& item : items)
		names.push_back(item.object->name() + (item.kind == UiDrawItem::Kind::Text ? ":text" : ""));
	return names;
}

TEST(UiSystem, DrawListRunsBackToFrontByCanvasOrderThenSiblingOrder)
{
	testing::UiTestScene scene;
	// The canvas with the higher order is created first, so creation order alone would put Dialog
	// at the front of the list instead of the end.
	Canvas& popups = scene.AddCanvas("Popups", 5);
	Canvas& hud = scene.AddCanvas("Hud", 0);
	scene.AddElement("Dialog", popups, {100, 100}).gameObject().AddComponent<Image>();
	RectTransform& bar = scene.AddElement("Bar", hud, {100, 100});
	bar.gameObject().AddComponent<Image>();
	scene.AddElement("Coins", bar, {100, 100}).gameObject().AddComponent<Text>().SetText("12");
	scene.AddElement("Level", hud, {100, 100}).gameObject().AddComponent<Text>();
	RectTransform& hidden = scene.AddElement("Hidden", hud, {100, 100});
	hidden.gameObject().AddComponent<Image>();
	hidden.gameObject().SetActive(false);
	// Without its own sorting, the nested canvas draws at its place in the tree: Badge comes after
	// Coins, its earlier sibling's text, and before Level.
	RectTransform& nested = scene.AddElement("Nested", bar, {10, 10});
	Canvas& nestedCanvas = nested.gameObject().AddComponent<Canvas>();
	scene.AddElement("Badge", nested, {10, 10}).gameObject().AddComponent<Image>();

	EXPECT_EQ(Names(scene.ui().CollectDrawList()),
		(std::vector<std::string>{"Bar", "Coins:text", "Badge", "Level:text", "Dialog"}));

	// A nested canvas that sorts on its own draws as a layer of its own.
	nestedCanvas.SetOverrideSorting(true);
	// An order of 9 is above the popups' 5, so Badge moves from inside the Hud layer to after
	// Dialog.
	nestedCanvas.SetSortOrder(9);
	EXPECT_EQ(Names(scene.ui().CollectDrawList()),
		(std::vector<std::string>{"Bar", "Coins:text", "Level:text", "Dialog", "Badge"}));
}

TEST(UiSystem, DrawItemsCarryPixelsColourFillAndGroupAlpha)
{
	testing::UiTestScene scene;
	// Half the reference size, so the scale is 0.5: the bar's 400 by 200 becomes 200 by 100 around
	// (270, 480), which puts its corner at (170, 430), and the label's font size of 40 becomes 20.
	scene.ui().SetScreenSize({540, 960});
	Canvas& canvas = scene.AddCanvas("Canvas");
	RectTransform& curtain = scene.AddElement("Curtain", canvas, {400, 200});
	curtain.gameObject().AddComponent<CanvasGroup>().SetAlpha(0.5F);
	RectTransform& bar = scene.AddElement("Bar", curtain, {400, 200});
	// Group alphas multiply down the tree, and a group also applies to its own object: 0.5 * 0.5 =
	// 0.25, so the image ends at 0.8 * 0.25 = 0.2.
	bar.gameObject().AddComponent<CanvasGroup>().SetAlpha(0.5F);
	Image& fill = bar.gameObject().AddComponent<Image>();
	fill.SetSprite({"bar_fill"});
	fill.SetType(ImageType::Filled);
	// Above the full range on purpose; the draw item must carry 1.
	fill.SetFillAmount(1.7F);
	fill.SetColor({1, 0, 0, 0.8F});
	Text& label = scene.AddElement("Label", bar, {400, 200}).gameObject().AddComponent<Text>();
	label.SetText("Loading...");
	label.SetFontSize(40);

	const std::vector<UiDrawItem> items = scene.ui().CollectDrawList();
	ASSERT_EQ(items.size(), 2U);
	EXPECT_EQ(items[0].sprite.name, "bar_fill");
	EXPECT_EQ(items[0].imageType, ImageType::Filled);
	EXPECT_FLOAT_EQ(items[0].fillAmount, 1.0F);
	EXPECT_FLOAT_EQ(items[0].color.a, 0.8F * 0.25F);
	EXPECT_FLOAT_EQ(items[0].color.r, 1.0F);
	EXPECT_EQ(items[0].screenRect, (Rect{170, 430, 200, 100}));
	EXPECT_EQ(items[1].text, "Loading...");
	EXPECT_FLOAT_EQ(items[1].fontSize, 20.0F);
	EXPECT_FLOAT_EQ(items[1].color.a, 0.25F);
}

TEST(UiSystem, NonInteractableButtonsAreDrawnGreyed)
{
	testing::UiTestScene scene;
	Canvas& canvas = scene.AddCanvas("Canvas");
	Button& buy = scene.AddButton("Buy", canvas, {100, 100});
	// at() throws on an empty list, so a button that is not drawn fails the test instead of
	// reading past the end.
	EXPECT_EQ(scene.ui().CollectDrawList().at(0).color, Color::White());
	buy.SetInteractable(false);
	const Color greyed = scene.ui().CollectDrawList().at(0).color;
	// Only the direction of the change is checked, which leaves the exact tint free to change.
	EXPECT_LT(greyed.r, 1.0F);
	EXPECT_LT(greyed.a, 1.0F);
}

TEST(UiSystem, DisabledCanvasesDrawNothingAndComeBackWhenEnabled)
{
	testing::UiTestScene scene;
	Canvas& canvas = scene.AddCanvas("Canvas");
	scene.AddElement("Panel", canvas, {100, 100}).gameObject().AddComponent<Image>();
	canvas.SetEnabled(false);
	EXPECT_TRUE(scene.ui().CollectDrawList().empty());
	EXPECT_TRUE(scene.ui().SortedCanvases().empty());
	canvas.SetEnabled(true);
	EXPECT_EQ(scene.ui().CollectDrawList().size(), 1U);
	scene.runtime.Destroy(canvas.gameObject());
	// The list is checked after a full frame, so the test does not require the canvas to vanish
	// during Destroy itself.
	scene.runtime.Frame(1.0F / 60.0F);
	EXPECT_TRUE(scene.ui().SortedCanvases().empty());
}

TEST(UiSystem, ScaleFactorMatchesTheReferenceWidth)
{
	testing::UiTestScene scene;
	EXPECT_EQ(scene.ui().screenSize(), Vector2(1080, 1920));
	EXPECT_FLOAT_EQ(scene.ui().scaleFactor(), 1.0F);
	// Width decides the scale here: 720 / 1080 is two thirds, so the canvas stays 1080 wide and
	// its height becomes 1600 * 1.5 = 2400 units.
	scene.ui().SetScreenSize({720, 1600});
	EXPECT_FLOAT_EQ(scene.ui().scaleFactor(), 720.0F / 1080.0F);
	Canvas& canvas = scene.AddCanvas("Canvas");
	EXPECT_FLOAT_EQ(canvas.canvasSize().x, 1080.0F);
	EXPECT_FLOAT_EQ(canvas.canvasSize().y, 2400.0F);
}

}
}
