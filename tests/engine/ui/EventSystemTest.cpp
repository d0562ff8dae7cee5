/*
 * Drives pointer input through a test scene and checks which button, if any, receives the click. A
 * press and a release are injected or tapped at screen positions, and counters on the buttons show
 * the outcome. The cases build up the rules for what lies on top: sibling order, canvas sort
 * order, overlay before camera canvases, modal layers and canvas groups. Others change or destroy
 * a button between press and release, or ask directly whether the pointer is over the interface.
 */
#include "engine/ui/EventSystem.h"

#include "engine/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestScene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

// Half of 1080 x 1920, the size the full-screen blockers use. Buttons added without an offset sit
// here.
const Vector2 Centre{540, 960};

TEST(EventSystem, ClickIsAPressAndAReleaseOverTheSameButton)
{
	struct Case {
		const char* name;
		Vector2 pressAt, releaseAt;
		int clicks;
	};
	// A 200 x 100 button reaches 100 and 50 from its centre, so an offset of 90 and 40 is still
	// inside, while (100, 100) is far outside.
	const Case cases[] = {
		{"press and release on it", Centre, Centre + Vector2{90, 40}, 1},
		{"slides off before release", Centre, {100, 100}, 0},
		{"pressed elsewhere, released on it", {100, 100}, Centre, 0},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.name);
		// A new scene per case keeps buttons and counts from carrying over.
		testing::UiTestScene scene;
		Canvas& canvas = scene.AddCanvas("Canvas");
		testing::ClickCounter counter(scene.AddButton("Play", canvas, {200, 100}));
		scene.Tap(c.pressAt, c.releaseAt);
		EXPECT_EQ(counter.clicks, c.clicks);
	}
}

TEST(EventSystem, PressAndReleaseInOneFrameStillClick)
{
	testing::UiTestScene scene;
	Canvas& canvas = scene.AddCanvas("Canvas");
	Button& button = scene.AddButton("Play", canvas, {200, 100});
	std::vector<std::string> calls;
	auto hook = scene.ui().OnButtonClicked.Connect([&](Button&) { calls.push_back("hook"); });
	auto press = button.OnPressed.Connect([&] { calls.push_back("pressed"); });
	auto click = button.OnClick.Connect([&] { calls.push_back("click"); });
	scene.runtime.input().InjectPointerDown(Centre);
	// Both events are queued before the single frame, so neither may be lost or merged away. The
	// expected order puts the scene-wide hook between the button's own pressed and click signals.
	scene.runtime.input().InjectPointerUp(Centre);
	scene.runtime.Frame(1.0F / 60.0F);
	EXPECT_EQ(calls, (std::vector<std::string>{"pressed", "hook", "click"}));
}

// A button under whatever the case puts on top of it, at the same place.
struct CoverCase {
	const char* name;
	// A plain function pointer, so the lambdas in the table cannot capture; what they need comes
	// in as arguments.
	void (*cover)(testing::UiTestScene&, Canvas&);
	int clicks;
};

TEST(EventSystem, ClicksStopAtTheTopmostRaycastTarget)
{
	// Blockers that are disabled, inactive, not raycast targets or in a group that lets raycasts
	// through leave the click to the button below. A non-interactable button or a loose label
	// still takes the press, and it goes to nobody.
	const CoverCase cases[] = {
		{"nothing on top", [](testing::UiTestScene&, Canvas&) {}, 1},
		{"full-screen blocker image",
			[](testing::UiTestScene& s, Canvas& c) { s.AddElement("Blocker", c, {1080, 1920}).gameObject().AddComponent<Image>(); }, 0},
		{"image that is not a raycast target",
			[](testing::UiTestScene& s, Canvas& c) {
				s.AddElement("Shade", c, {1080, 1920}).gameObject().AddComponent<Image>().SetRaycastTarget(false);
			}, 1},
		{"disabled blocker image",
			[](testing::UiTestScene& s, Canvas& c) {
				s.AddElement("Blocker", c, {1080, 1920}).gameObject().AddComponent<Image>().SetEnabled(false);
			}, 1},
		{"inactive blocker",
			[](testing::UiTestScene& s, Canvas& c) {
				RectTransform& blocker = s.AddElement("Blocker", c, {1080, 1920});
				blocker.gameObject().AddComponent<Image>();
				blocker.gameObject().SetActive(false);
			}, 1},
		{"blocker in a group that lets raycasts through",
			[](testing::UiTestScene& s, Canvas& c) {
				RectTransform& blocker = s.AddElement("Blocker", c, {1080, 1920});
				blocker.gameObject().AddComponent<Image>();
				blocker.gameObject().AddComponent<CanvasGroup>().SetBlocksRaycasts(false);
			}, 1},
		{"non-interactable button swallows the press",
			[](testing::UiTestScene& s, Canvas& c) { s.AddButton("Disabled", c, {300, 300}).SetInteractable(false); }, 0},
		{"label on top belongs to no button",
			[](testing::UiTestScene& s, Canvas& c) { s.AddElement("Label", c, {300, 300}).gameObject().AddComponent<Text>(); }, 0},
		{"blocker on a canvas drawn below",
			[](testing::UiTestScene& s, Canvas&) {
				// Sorted at -1, under the default canvas, so its full-screen image must not
				// matter; the next case uses 5 to show the opposite.
				Canvas& below = s.AddCanvas("Below", -1);
				s.AddElement("Blocker", below, {1080, 1920}).gameObject().AddComponent<Image>();
			}, 1},
		{"blocker on a canvas drawn above",
			[](testing::UiTestScene& s, Canvas&) {
				Canvas& above = s.AddCanvas("Above", 5);
				s.AddElement("Blocker", above, {1080, 1920}).gameObject().AddComponent<Image>();
			}, 0},
	};
	for (const CoverCase& c : cases) {
		SCOPED_TRACE(c.name);
		testing::UiTestScene scene;
		Canvas& canvas = scene.AddCanvas("Canvas");
		testing::ClickCounter counter(scene.AddButton("Play", canvas, {200, 100}));
		// Called after the button is added, so what it puts on the same canvas is a later sibling
		// and lies on top.
		c.cover(scene, canvas);
		scene.Tap(Centre);
		EXPECT_EQ(counter.clicks, c.clicks);
		// Holds even where the click is blocked or passes through, because the button itself is a
		// raycast target at this point.
		EXPECT_TRUE(scene.ui().eventSystem().IsPointerOverUi(Centre));
	}
}

// A modal layer keeps taps from every layer sorted below it, even where it has nothing to hit itself (a
// camera-space popup draws behind an overlay HUD, yet the HUD must not take taps while it is open).
TEST(EventSystem, AModalLayerKeepsTapsFromTheLayersBelowIt)
{
	struct Case {
		const char* name;
		int modalOrder;
		bool modal;
		int clicks;
	};
	// Only a modal layer sorted strictly above the HUD blocks it: order 5 does, while order 0,
	// equal to the HUD's, and -5 do not. The last row shows that the order alone blocks nothing.
	const Case cases[] = {
		{"modal layer above", 5, true, 0},
		{"modal layer of the same order", 0, true, 1},
		{"modal layer below", -5, true, 1},
		{"plain layer above with nothing to hit", 5, false, 1},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.name);
		testing::UiTestScene scene;
		Canvas& hud = scene.AddCanvas("Hud", 0);
		testing::ClickCounter play(scene.AddButton("Play", hud, {200, 100}));
		Canvas& popup = scene.AddCanvas("Popup", c.modalOrder);
		popup.SetModal(c.modal);
		// Placed 400 units away on both axes, so the popup has nothing under the centre and only
		// its modal flag can stop the first tap.
		testing::ClickCounter close(scene.AddButton("Close", popup, {100, 100}, {400, 400}));
		scene.Tap(Centre);
		EXPECT_EQ(play.clicks, c.clicks);
		scene.Tap(Centre + Vector2{400, 400});
		EXPECT_EQ(close.clicks, 1) << "the modal layer's own buttons work";
	}
}

TEST(EventSystem, TheTextOfAButtonPassesThePressToIt)
{
	testing::UiTestScene scene;
	Canvas& canvas = scene.AddCanvas("Canvas");
	Button& button = scene.AddButton("Play", canvas, {200, 100});
	// The label is a child of the button and covers it fully, so the press lands on the text and
	// must be handed up to the button. A label placed directly on the canvas has no button above
	// it and swallows the press.
	scene.AddElement("Label", button, {200, 100}).gameObject().AddComponent<Text>();
	testing::ClickCounter counter(button);
	scene.Tap(Centre);
	EXPECT_EQ(counter.clicks, 1);
}

TEST(EventSystem, CanvasSortOrderDecidesWhichButtonIsOnTop)
{
	testing::UiTestScene scene;
	Canvas& high = scene.AddCanvas("High", 10);
	Canvas& low = scene.AddCanvas("Low", 0);
	testing::ClickCounter top(scene.AddButton("Top", high, {200, 100}));
	testing::ClickCounter bottom(scene.AddButton("Bottom", low, {200, 100}));
	scene.Tap(Centre);
	EXPECT_EQ(top.clicks, 1);
	EXPECT_EQ(bottom.clicks, 0);

	// Drops the canvas from 10 to below the other's 0. The counts are running totals, so the top
	// button staying at 1 means the second tap missed it.
	high.SetSortOrder(-10);
	scene.Tap(Centre);
	EXPECT_EQ(top.clicks, 1);
	EXPECT_EQ(bottom.clicks, 1);
}

TEST(EventSystem, OverlayCanvasesAreAboveCameraCanvases)
{
	testing::UiTestScene scene;
	GameObject& eye = scene.runtime.CreateGameObject("Camera");
	Camera& camera = eye.AddComponent<Camera>();
	// Its order of 100 is far above the HUD's 0, yet the overlay must win: the render mode is
	// compared before the sort order.
	Canvas& popup = scene.AddCanvas("QuestPopup", 100);
	popup.SetRenderMode(RenderMode::ScreenSpaceCamera);
	popup.SetWorldCamera(&camera);
	popup.SetPlaneDistance(40);
	Canvas& hud = scene.AddCanvas("Hud", 0);
	testing::ClickCounter onCamera(scene.AddButton("Quest", popup, {200, 100}));
	testing::ClickCounter onOverlay(scene.AddButton("Hud", hud, {200, 100}));
	scene.Tap(Centre);
	EXPECT_EQ(onOverlay.clicks, 1);
	EXPECT_EQ(onCamera.clicks, 0);

	// With the overlay out of the way the camera canvas's button, projected through its camera, is hit.
	hud.gameObject().SetActive(false);
	// Only 5 units inside the button's corner, so a projection that made the button noticeably
	// smaller or shifted it would miss.
	scene.Tap(Centre + Vector2{95, 45});
	EXPECT_EQ(onCamera.clicks, 1);
}

TEST(EventSystem, LaterSiblingsAreOnTopWithinACanvas)
{
	testing::UiTestScene scene;
	Canvas& canvas = scene.AddCanvas("Canvas");
	Button& first = scene.AddButton("First", canvas, {200, 100});
	Button& second = scene.AddButton("Second", canvas, {200, 100});
	testing::ClickCounter firstClicks(first);
	testing::ClickCounter secondClicks(second);
	scene.Tap(Centre);
	// Moves the first button to the end of its parent's children, which puts it on top for the
	// second tap.
	first.transform().SetAsLastSibling();
	scene.Tap(Centre);
	EXPECT_EQ(firstClicks.clicks, 1);
	EXPECT_EQ(secondClicks.clicks, 1);
}

TEST(EventSystem, CanvasGroupsTurnInteractionOffForTheirSubtree)
{
	testing::UiTestScene scene;
	Canvas& canvas = scene.AddCanvas("Canvas");
	RectTransform& popup = scene.AddElement("Popup", canvas, {600, 600});
	CanvasGroup& outer = popup.gameObject().AddComponent<CanvasGroup>();
	RectTransform& panel = scene.AddElement("Panel", popup, {600, 600});
	CanvasGroup& inner = panel.gameObject().AddComponent<CanvasGroup>();
	Button& claim = scene.AddButton("Claim", panel, {200, 100});
	testing::ClickCounter counter(claim);

	// The outer group alone is enough to switch off a button two levels down.
	outer.SetInteractable(false);
	EXPECT_FALSE(claim.IsInteractable());
	scene.Tap(Centre);
	EXPECT_EQ(counter.clicks, 0);

	outer.SetInteractable(true);
	// The reverse: the nearer group blocks although the outer one allows it.
	inner.SetInteractable(false);
	scene.Tap(Centre);
	EXPECT_EQ(counter.clicks, 0);

	// With parent groups ignored, the outer group being off no longer reaches the button, and the
	// single click of the test gets through.
	inner.SetIgnoreParentGroups(true);
	inner.SetInteractable(true);
	outer.SetInteractable(false);
	scene.Tap(Centre);
	EXPECT_EQ(counter.clicks, 1);
}

TEST(EventSystem, AButtonDestroyedOrDisabledDuringThePressDoesNotClick)
{
	testing::UiTestScene scene;
	Canvas& canvas = scene.AddCanvas("Canvas");
	Button& doomed = scene.AddButton("Doomed", canvas, {200, 100});
	bool clicked = false;
	doomed.OnClick.Add([&] { clicked = true; });
	scene.runtime.input().InjectPointerDown(Centre);
	// A frame runs between press and release so that the press is already registered on the button
	// when it is destroyed.
	scene.runtime.Frame(1.0F / 60.0F);
	scene.runtime.Destroy(doomed.gameObject());
	scene.runtime.Frame(1.0F / 60.0F);
	scene.runtime.input().InjectPointerUp(Centre);
	scene.runtime.Frame(1.0F / 60.0F);
	EXPECT_FALSE(clicked);

	Button& later = scene.AddButton("Later", canvas, {200, 100});
	testing::ClickCounter counter(later);
	scene.runtime.input().InjectPointerDown(Centre);
	scene.runtime.Frame(1.0F / 60.0F);
	// Switched off after the press and before the release: interactability must be checked again
	// at release, not only when the press began.
	later.SetInteractable(false);
	scene.runtime.input().InjectPointerUp(Centre);
	scene.runtime.Frame(1.0F / 60.0F);
	EXPECT_EQ(counter.clicks, 0);
}

TEST(EventSystem, PointerOverUiOnlyOverRaycastTargets)
{
	testing::UiTestScene scene;
	Canvas& canvas = scene.AddCanvas("Canvas");
	scene.AddButton("Play", canvas, {200, 100});
	scene.runtime.input().InjectPointerMove(Centre);
	scene.runtime.Frame(1.0F / 60.0F);
	EXPECT_TRUE(scene.ui().IsPointerOverUi());
	scene.runtime.input().InjectPointerMove({10, 10});
	scene.runtime.Frame(1.0F / 60.0F);
	EXPECT_FALSE(scene.ui().IsPointerOverUi());
	// Asks about a given point, so it finds the button although the pointer itself was last moved
	// to (10, 10).
	EXPECT_EQ(scene.ui().RaycastTopmost(Centre)->name(), "Play");
}

}
}
