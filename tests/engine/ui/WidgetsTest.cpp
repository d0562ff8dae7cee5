/*
 * Drives the slider, toggle and button through a real runtime, by calling their setters and by
 * tapping screen points. Each test builds its own small canvas tree, or a bare object, so no state
 * passes between tests. Taps need laid-out rectangles and run whole frames, after which values,
 * notifications and scales are read back.
 */
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

#include "engine/ui/UiTestScene.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

TEST(Slider, ClampsTheValueAndDrivesItsFill)
{
	testing::UiTestScene scene;
	Canvas& canvas = scene.AddCanvas("Canvas");
	RectTransform& track = scene.AddElement("Track", canvas, {400, 40});
	track.gameObject().AddComponent<Image>();
	Slider& slider = track.gameObject().AddComponent<Slider>();
	RectTransform& fill = scene.AddElement("Fill", track, {0, 0});
	fill.SetAnchors({0, 0}, {1, 1});
	fill.gameObject().AddComponent<Image>();
	slider.SetFillRect(&fill);
	slider.SetRange(0, 200);
	std::vector<float> changes;
	// The callback holds a reference to changes, so the vector is declared first and outlives the
	// connection.
	auto connection = slider.OnValueChanged.Connect([&](float value) { changes.push_back(value); });

	struct Case {
		float set, value, fillWidth;
	};
	// The fill spans value / 200 of the 400 wide track: 50 gives 100, 250 is clamped to 200 and
	// gives 400, -3 becomes 0.
	for (const Case& c : {Case{50, 50, 100}, Case{250, 200, 400}, Case{-3, 0, 0}}) {
		SCOPED_TRACE(c.set);
		slider.SetValue(c.set);
		scene.ui().UpdateLayout();
		EXPECT_FLOAT_EQ(slider.value(), c.value);
		EXPECT_FLOAT_EQ(fill.screenRect().width, c.fillWidth);
		EXPECT_FLOAT_EQ(fill.screenRect().x, 340);
	}
	// The value is already 0 here, so no fourth notification may arrive.
	slider.SetValue(0);
	EXPECT_EQ(changes, (std::vector<float>{50, 200, 0}));

	// Dragging sets the value from the pointer's x along the track (340 .. 740).
	scene.Tap({440, 960});
	// (440 - 340) / 400 is 0.25, and 0.25 of 200 is 50.
	EXPECT_FLOAT_EQ(slider.value(), 50);
	slider.SetInteractable(false);
	scene.Tap({740, 960});
	EXPECT_FLOAT_EQ(slider.value(), 50);
}

TEST(Slider, EmptyRangeGivesZeroFraction)
{
	testing::UiTestScene scene;
	Slider& slider = scene.runtime.CreateGameObject("Slider").AddComponent<Slider>();
	// With both ends at 3 the fraction would be 0 / 0, so it has to be a plain 0.
	slider.SetRange(3, 3);
	EXPECT_FLOAT_EQ(slider.value(), 3);
	EXPECT_FLOAT_EQ(slider.normalizedValue(), 0);
	slider.SetRange(0, 10);
	slider.SetWholeNumbers(true);
	slider.SetValue(4.6F);
	EXPECT_FLOAT_EQ(slider.value(), 5);
}

TEST(Toggle, FlipsOnClickAndShowsItsGraphicWhileOn)
{
	testing::UiTestScene scene;
	Canvas& canvas = scene.AddCanvas("Canvas");
	RectTransform& box = scene.AddElement("Sound", canvas, {100, 100});
	box.gameObject().AddComponent<Image>();
	Toggle& toggle = box.gameObject().AddComponent<Toggle>();
	Image& check = scene.AddElement("Check", box, {80, 80}).gameObject().AddComponent<Image>();
	// The check lies over the tapped centre of the box and must let the pointer through to the
	// toggle.
	check.SetRaycastTarget(false);
	toggle.SetGraphic(&check);
	EXPECT_FALSE(check.enabled());
	std::vector<bool> states;
	auto connection = toggle.OnValueChanged.Connect([&](bool on) { states.push_back(on); });

	scene.Tap({540, 960});
	EXPECT_TRUE(toggle.isOn());
	EXPECT_TRUE(check.enabled());
	scene.Tap({540, 960});
	// The silent setter turns the toggle on, so the next call changes nothing and states keeps
	// only the two taps.
	toggle.SetIsOnWithoutNotify(true);
	toggle.SetIsOn(true);
	EXPECT_EQ(states, (std::vector<bool>{true, false}));
	EXPECT_TRUE(check.enabled());
}

}
}

namespace {

// A press squeezes the button and it springs back to its own scale; the default style leaves it still.
TEST(Button, APressSqueezesAndReturnsWithThePressStyle)
{
	engine::testing::UiTestScene scene;
	engine::Canvas& canvas = scene.AddCanvas("Canvas");
	engine::Button& button = scene.AddButton("Button", canvas, {200, 100});
	button.transform().SetLocalScale({2, 2, 2});
	scene.ui().UpdateLayout();
	const engine::Vector2 centre{540, 960};

	scene.Tap(centre);
	EXPECT_FLOAT_EQ(2.0F, button.transform().localScale().x) << "no press style: no animation";

	scene.ui().SetButtonPressStyle({0.9F, 0.05F, 0.1F});
	scene.runtime.input().InjectPointerDown(centre);
	scene.runtime.Frame(0.05F);
	// The squeeze multiplies the button's own scale: 2 * 0.9 = 1.8.
	EXPECT_NEAR(1.8F, button.transform().localScale().x, 0.02F);
	scene.runtime.input().InjectPointerUp(centre);
	for (int i = 0; i < 12; ++i)
		scene.runtime.Frame(1.0F / 60.0F);
	EXPECT_FLOAT_EQ(2.0F, button.transform().localScale().x);
	// Two quick presses never leave it smaller than its own size.
	scene.Tap(centre);
	// This press starts before the first has had time to spring back. Taking the shrunken scale as
	// the button's own would leave it below 2 for good.
	scene.Tap(centre);
	for (int i = 0; i < 20; ++i)
		scene.runtime.Frame(1.0F / 60.0F);
	EXPECT_FLOAT_EQ(2.0F, button.transform().localScale().x);
}

}
