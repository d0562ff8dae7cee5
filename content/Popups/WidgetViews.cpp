/*
 * Holds the widget builders that the popup templates and the QA layout share. Each one creates a
 * child under the given parent, adds images, texts and an engine button as needed, and returns
 * either the new object or the game component that drives it. Objects that only decorate have
 * their raycast target turned off, so that taps go to the button they lie on. Callers that get a
 * plain object back attach their own game component to it.
 */
#include "content/Popups/WidgetViews.h"

#include "content/Popups/OutcomeIcons.h"
#include "content/Popups/PopupFrame.h"
#include "interface/UILogic/Counters/CoinCounter.h"
#include "interface/UILogic/Popup/ToggleButton.h"

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Kestrane::Content {

using engine::Color;

engine::GameObject& AddButtonView(engine::GameObject& parent, const std::string& name, engine::Vector2 size,
	engine::Vector2 at, Color color, const std::string& label, float fontSize)
{
	engine::GameObject& button = AddUiChild(parent, name, size, at);
	AddPanel(button, color);
	button.AddComponent<engine::Button>();
	// An empty label creates no text child, which lets a caller lay out its own caption and count,
	// as the win popup's claim buttons do. Otherwise the text keeps a margin of 10 on each side: a
	// 190 by 90 button gets a 170 by 70 label.
	if (!label.empty())
		AddText(button, "Label", {size.x - 20.0F, size.y - 20.0F}, {0.0F, 0.0F}, fontSize, White, label);
	return button;
}

engine::GameObject& AddPictureButton(engine::GameObject& parent, const std::string& name, const std::string& sprite,
	engine::Vector2 size, engine::Vector2 at)
{
	engine::GameObject& button = AddUiChild(parent, name, size, at);
	auto& image = button.AddComponent<engine::Image>();
	image.SetSprite(engine::Sprite{sprite});
	image.SetPreserveAspect(true);
	button.AddComponent<engine::Button>();
	return button;
}

engine::GameObject& AddIcon(engine::GameObject& parent, const std::string& name, const std::string& sprite,
	engine::Vector2 size, engine::Vector2 at)
{
	engine::GameObject& icon = AddUiChild(parent, name, size, at);
	auto& image = icon.AddComponent<engine::Image>();
	image.SetSprite(engine::Sprite{sprite});
	image.SetPreserveAspect(true);
	image.SetRaycastTarget(false);
	return icon;
}

engine::GameObject& AddTutorialHandLayer(engine::Runtime& runtime, const std::string& name, engine::GameObject*& hand)
{
	engine::GameObject& root = runtime.CreateGameObject(name);
	auto& canvas = root.AddComponent<engine::Canvas>();
	// Ten above the popups' order, so the hand is drawn over an open popup.
	canvas.SetSortOrder(PopupSortOrder + 10);
	canvas.SetOverrideSorting(true);
	engine::RectTransform& rootRect = engine::RectTransform::Ensure(root);
	// Stretched anchors with a zero size delta make the layer cover its whole parent area at
	// whatever size that has.
	rootRect.SetAnchors({0.0F, 0.0F}, {1.0F, 1.0F});
	rootRect.SetSizeDelta({0.0F, 0.0F});
	hand = &AddIcon(root, "TutorialHand", HandIcon, {160.0F, 160.0F}, {0.0F, 0.0F});
	// The fingertip of the drawn hand.
	engine::RectTransform::Ensure(*hand).SetPivot({0.42F, 0.92F});
	return root;
}

GameLogic::CoinCounter& AddCoinCounter(engine::GameObject& parent, engine::Vector2 at)
{
	engine::GameObject& coins = AddUiChild(parent, "Coins", {280.0F, 110.0F}, at);
	// The pill is see-through and must not block taps on what lies behind it.
	AddPanel(coins, Color{0.12F, 0.12F, 0.18F, 0.6F}).SetRaycastTarget(false);
	AddIcon(coins, "CoinIcon", CoinIcon, {90.0F, 90.0F}, {-85.0F, 0.0F});
	engine::Text& count = AddText(coins, "CoinCount", {170.0F, 100.0F}, {40.0F, 0.0F}, 60.0F, Color::Hex(0xFFD54A), "0");
	return coins.AddComponent<GameLogic::CoinCounter>(&count);
}

GameLogic::ToggleButton& AddToggle(engine::GameObject& parent, const std::string& name, const std::string& caption,
	engine::Vector2 at, const std::string& onIcon, const std::string& offIcon)
{
	// The row holds the caption and the game's toggle component, while the engine button sits on
	// the child "Switch", so tapping the caption does not flip it.
	engine::GameObject& row = AddUiChild(parent, name, {700.0F, 150.0F}, at);
	AddText(row, "Caption", {360.0F, 120.0F}, {-160.0F, 0.0F}, 56.0F, InkBrown, caption);
	engine::GameObject& button = AddUiChild(row, "Switch", {260.0F, 130.0F}, {200.0F, 0.0F});
	AddPanel(button, Color{0.0F, 0.0F, 0.0F, 0.08F});
	GameLogic::ToggleButton::Parts parts;
	parts.button = &button.AddComponent<engine::Button>();
	// The two state views share one place and size, and the toggle gets both as its active and
	// inactive state. Their raycast targets are off so that neither takes the tap from the switch.
	engine::GameObject& on = AddUiChild(button, "On", {240.0F, 110.0F}, {0.0F, 0.0F});
	AddPanel(on, ButtonGreen).SetRaycastTarget(false);
	AddText(on, "Label", {120.0F, 100.0F}, {-50.0F, 0.0F}, 48.0F, White, "On");
	engine::GameObject& off = AddUiChild(button, "Off", {240.0F, 110.0F}, {0.0F, 0.0F});
	AddPanel(off, Color::Hex(0xA0A4AB)).SetRaycastTarget(false);
	AddText(off, "Label", {120.0F, 100.0F}, {50.0F, 0.0F}, 48.0F, White, "Off");
	parts.activeState = &engine::RectTransform::Ensure(on);
	parts.inactiveState = &engine::RectTransform::Ensure(off);
	// The icon sits on the side its label leaves free: the "On" text is at x = -50 with its icon
	// at 60, and the "Off" pair is mirrored. AddIcon has just added the image, so GetComponent
	// finds it.
	parts.activeIcon = &AddIcon(button, "OnIcon", onIcon, {90.0F, 90.0F}, {60.0F, 0.0F}).GetComponent<engine::Image>();
	parts.inActiveIcon = &AddIcon(button, "OffIcon", offIcon, {90.0F, 90.0F}, {-60.0F, 0.0F}).GetComponent<engine::Image>();
	return row.AddComponent<GameLogic::ToggleButton>(parts);
}

}
