/*
 * Pins down the arithmetic that turns anchors, pivot, size and anchored position into a rectangle
 * in screen pixels, with y growing upwards. Elements are placed on a canvas whose reference size
 * is 1080 by 1920, then checked after a layout pass or, where a setter must answer at once, before
 * one. Further tests write positions through the transform or in screen pixels and expect the
 * anchored position to follow.
 */
#include "engine/ui/RectTransform.h"

#include "engine/Transform.h"
#include "engine/ui/UiTestScene.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// The tolerance of a thousandth of a pixel absorbs float rounding from the scale factor and the
// transform chain.
void ExpectRect(const Rect& actual, const Rect& expected)
{
	EXPECT_NEAR(actual.x, expected.x, 1e-3F);
	EXPECT_NEAR(actual.y, expected.y, 1e-3F);
	EXPECT_NEAR(actual.width, expected.width, 1e-3F);
	EXPECT_NEAR(actual.height, expected.height, 1e-3F);
}

struct LayoutCase {
	const char* name;
	Vector2 screen;
	Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
	Rect expectedScreenRect;
};

TEST(RectTransform, PlacesElementsOnTheScreenByAnchorsPivotAndSize)
{
	// The first row reads: the centre anchor is at (540, 960), and half of 200 by 100 is taken
	// off, giving (440, 910). Where the anchors span the parent, sizeDelta is added to the span,
	// so -40 on 1080 leaves 1040 with a margin of 20 on each side. In the landscape row the scale
	// is 1080 / 1920 = 0.5625, so 200 becomes 112.5 and the left edge is 960 - 56.25 = 903.75.
	const LayoutCase cases[] = {
		{"centred", {1080, 1920}, {0.5F, 0.5F}, {0.5F, 0.5F}, {0.5F, 0.5F}, {200, 100}, {0, 0}, {440, 910, 200, 100}},
		{"top-left corner", {1080, 1920}, {0, 1}, {0, 1}, {0, 1}, {100, 50}, {20, -30}, {20, 1840, 100, 50}},
		{"bottom-right corner", {1080, 1920}, {1, 0}, {1, 0}, {1, 0}, {50, 60}, {-10, 10}, {1020, 10, 50, 60}},
		{"stretched with margins", {1080, 1920}, {0, 0}, {1, 1}, {0.5F, 0.5F}, {-40, -40}, {0, 0}, {20, 20, 1040, 1880}},
		{"half width scales by width", {540, 960}, {0.5F, 0.5F}, {0.5F, 0.5F}, {0.5F, 0.5F}, {200, 100}, {0, 0},
			{220, 455, 100, 50}},
		// A taller phone keeps the width and gains canvas height, so a top bar stays at the top.
		{"taller window keeps top anchors", {1080, 2400}, {0, 1}, {1, 1}, {0.5F, 1}, {0, 200}, {0, 0},
			{0, 2200, 1080, 200}},
		// A landscape window matches on height: a top-centre bar stays whole, centred, at the top.
		{"landscape matches on height", {1920, 1080}, {0.5F, 1}, {0.5F, 1}, {0.5F, 1}, {200, 100}, {0, 0},
			{903.75F, 1023.75F, 112.5F, 56.25F}},
	};
	for (const LayoutCase& c : cases) {
		SCOPED_TRACE(c.name);
		// A fresh scene for each case keeps one window size and canvas from leaking into the next.
		testing::UiTestScene scene;
		scene.ui().SetScreenSize(c.screen);
		Canvas& canvas = scene.AddCanvas("Canvas");
		RectTransform& rect = scene.AddElement("Element", canvas, {0, 0});
		rect.SetAnchors(c.anchorMin, c.anchorMax);
		rect.SetPivot(c.pivot);
		rect.SetSizeDelta(c.sizeDelta);
		rect.SetAnchoredPosition(c.anchoredPosition);
		scene.ui().UpdateLayout();
		ExpectRect(rect.screenRect(), c.expectedScreenRect);
	}
}

TEST(RectTransform, KeepsTheAnchoredPositionWhenTheParentOrWindowResizes)
{
	testing::UiTestScene scene;
	Canvas& canvas = scene.AddCanvas("Canvas");
	RectTransform& panel = scene.AddElement("Panel", canvas, {400, 200});
	RectTransform& badge = scene.AddElement("Badge", panel, {40, 40});
	badge.SetAnchors({1, 1}, {1, 1});
	badge.SetAnchoredPosition({-10, -10});
	// The panel's top right corner is at (740, 1060). The badge's centre is 10 in from it, at
	// (730, 1050), and half its size of 40 comes off each axis.
	scene.ui().UpdateLayout();
	ExpectRect(badge.screenRect(), {710, 1030, 40, 40});

	// The panel grows about its centre, so its right edge moves from 740 to 840 and takes the
	// badge along by 100. The panel's size is already new before the pass; the badge's rectangle
	// is checked after it.
	panel.SetWidth(600);
	EXPECT_EQ(panel.size(), Vector2(600, 200));
	scene.ui().UpdateLayout();
	EXPECT_EQ(badge.anchoredPosition(), Vector2(-10, -10));
	ExpectRect(badge.screenRect(), {810, 1030, 40, 40});

	// No explicit layout pass follows: the rectangle must already be at half scale when it is
	// read.
	scene.ui().SetScreenSize({540, 960});
	ExpectRect(badge.screenRect(), {405, 515, 20, 20});
}

TEST(RectTransform, FollowsWorldPositionWritesLikeATweenMakes)
{
	testing::UiTestScene scene;
	Canvas& canvas = scene.AddCanvas("Canvas");
	RectTransform& coin = scene.AddElement("Coin", canvas, {50, 50});
	// On an overlay canvas world x and y are screen pixels.
	coin.transform().SetPosition({100, 200, 0});
	// Read before any layout pass, so the write to the transform must show up in the anchored
	// position straight away, as an offset from the canvas centre.
	EXPECT_EQ(coin.anchoredPosition(), Vector2(100 - 540, 200 - 960));
	scene.ui().UpdateLayout();
	ExpectRect(coin.screenRect(), {75, 175, 50, 50});

	coin.SetScreenPosition({300, 400});
	EXPECT_EQ(coin.screenPosition(), Vector2(300, 400));
	EXPECT_EQ(coin.anchoredPosition(), Vector2(300 - 540, 400 - 960));
}

TEST(RectTransform, AScreenPositionSetBeforeTheFirstLayoutStaysOnItsPoint)
{
	// A small window: the canvas is scaled to half its reference size, so it moves and shrinks at its
	// first layout.
	testing::UiTestScene scene;
	scene.ui().SetScreenSize({540, 960});
	GameObject& layer = scene.runtime.CreateGameObject("Layer");
	RectTransform::Ensure(layer);
	Canvas& canvas = layer.AddComponent<Canvas>();
	RectTransform& hand = scene.AddElement("Hand", canvas, {160, 160});
	// Set with no layout pass requested first. The point is 180 - 270 = -90 pixels from the
	// window's centre, which is -180 canvas units at scale 0.5; an offset taken at the wrong scale
	// would shift the hand at the first layout.
	hand.SetScreenPosition({180, 285});
	scene.ui().UpdateLayout();
	EXPECT_EQ(hand.screenPosition(), Vector2(180, 285));
}

TEST(RectTransform, SetWidthKeepsHeightAndStretchedAnchors)
{
	testing::UiTestScene scene;
	Canvas& canvas = scene.AddCanvas("Canvas");
	RectTransform& bar = scene.AddElement("Bar", canvas, {0, 120});
	bar.SetAnchors({0, 0.5F}, {1, 0.5F});
	EXPECT_EQ(bar.size(), Vector2(1080, 120));
	// The anchors already span 1080, so a width of 940 has to be stored as a sizeDelta of 940 -
	// 1080 = -140.
	bar.SetWidth(940);
	EXPECT_EQ(bar.size(), Vector2(940, 120));
	EXPECT_EQ(bar.sizeDelta(), Vector2(-140, 120));
	bar.SetHeight(80);
	EXPECT_EQ(bar.size(), Vector2(940, 80));
}

TEST(RectTransform, ScalesAndNestsThroughTheTransformChain)
{
	testing::UiTestScene scene;
	Canvas& canvas = scene.AddCanvas("Canvas");
	RectTransform& popup = scene.AddElement("Popup", canvas, {400, 400}, {100, 0});
	RectTransform& icon = scene.AddElement("Icon", popup, {100, 100}, {100, 100});
	// The offset of 100 becomes 50, putting the icon's centre at (690, 1010); its size becomes 50,
	// so its corner is 25 lower on each axis.
	popup.transform().SetLocalScale({0.5F, 0.5F, 1});
	scene.ui().UpdateLayout();
	// Popup centre at (640, 960); the icon's offset and size are halved with it.
	ExpectRect(icon.screenRect(), {665, 985, 50, 50});
}

}
}
