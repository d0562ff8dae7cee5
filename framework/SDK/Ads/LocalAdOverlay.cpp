/*
 * Builds the advertisement screen in code as a small object tree: a canvas root with a panel,
 * title, countdown and close button under it. Create wires the button so that a click is raised
 * again as OnCloseClicked, which the owner listens to. The owner also feeds the remaining time
 * through SetSecondsLeft; the overlay keeps no clock and does not remove itself.
 */
#include "framework/SDK/Ads/LocalAdOverlay.h"

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Kestrane::Infastructure {

namespace {

// Anchors on opposite corners with a zero size delta make the rectangle follow its parent's size.
engine::RectTransform& Stretch(engine::GameObject& object)
{
	engine::RectTransform& rect = engine::RectTransform::Ensure(object);
	rect.SetAnchors({0.0F, 0.0F}, {1.0F, 1.0F});
	rect.SetSizeDelta({0.0F, 0.0F});
	return rect;
}

// Both anchors sit on one point, so `size` is the rectangle's own size and does not grow with the
// parent.
engine::RectTransform& Place(engine::GameObject& object, engine::Vector2 anchor, engine::Vector2 size,
	engine::Vector2 position)
{
	engine::RectTransform& rect = engine::RectTransform::Ensure(object);
	rect.SetAnchors(anchor, anchor);
	rect.SetSizeDelta(size);
	rect.SetAnchoredPosition(position);
	return rect;
}

}

LocalAdOverlay& LocalAdOverlay::Create(engine::Runtime& runtime)
{
	engine::GameObject& root = runtime.CreateGameObject("LocalAdOverlay");
	runtime.DontDestroyOnLoad(root);
	Stretch(root);
	root.AddComponent<engine::Canvas>().SetSortOrder(SortOrder);

	engine::GameObject& panel = runtime.CreateGameObject("Panel", &root.transform());
	Stretch(panel);
	// A raycast target over the whole screen: nothing under the advertisement takes a tap.
	panel.AddComponent<engine::Image>().SetColor(engine::Color{0.08F, 0.1F, 0.16F, 0.96F});

	engine::GameObject& title = runtime.CreateGameObject("Title", &root.transform());
	Place(title, {0.5F, 0.6F}, {900.0F, 160.0F}, {0.0F, 0.0F});
	auto& titleText = title.AddComponent<engine::Text>();
	titleText.SetText("Advertisement");
	titleText.SetFontSize(72.0F);

	engine::GameObject& countdown = runtime.CreateGameObject("Countdown", &root.transform());
	Place(countdown, {0.5F, 0.45F}, {900.0F, 140.0F}, {0.0F, 0.0F});
	auto& countdownText = countdown.AddComponent<engine::Text>();
	countdownText.SetFontSize(56.0F);

	engine::GameObject& close = runtime.CreateGameObject("CloseButton", &root.transform());
	// Anchored to the corner at (1, 1); the negative position pulls the button back inside the
	// screen.
	Place(close, {1.0F, 1.0F}, {140.0F, 140.0F}, {-110.0F, -110.0F});
	close.AddComponent<engine::Image>().SetColor(engine::Color{0.85F, 0.85F, 0.9F, 1.0F});
	auto& button = close.AddComponent<engine::Button>();
	engine::GameObject& cross = runtime.CreateGameObject("Label", &close.transform());
	Stretch(cross);
	auto& crossText = cross.AddComponent<engine::Text>();
	crossText.SetText("X");
	crossText.SetColor(engine::Color::Black());
	// The label covers the whole button, so it must not catch the tap meant for the button beneath
	// it.
	crossText.SetRaycastTarget(false);

	auto& overlay = root.AddComponent<LocalAdOverlay>();
	overlay._countdown = &countdownText;
	overlay._close = &button;
	// The listener holds a Ref instead of a plain reference, so a click after the overlay is gone
	// finds null and does nothing.
	const engine::Ref<LocalAdOverlay> self(overlay);
	button.OnClick.Add([self] {
		if (LocalAdOverlay* live = self.Get())
			live->OnCloseClicked.Raise();
	});
	return overlay;
}

void LocalAdOverlay::SetSecondsLeft(float seconds)
{
	if (engine::Text* text = _countdown.Get()) {
		// Rounds up so that the last part of a second still counts: 4.2 shows 5, 0.1 shows 1, and
		// only zero or less switches to the granted text.
		const int whole = static_cast<int>(std::ceil(std::max(0.0F, seconds)));
		text->SetText(whole > 0 ? "Reward in " + std::to_string(whole) : "Reward granted");
	}
}

// Goes through the button's own click handler, so it takes the same path as a real tap.
void LocalAdOverlay::PressClose()
{
	if (engine::Button* button = _close.Get())
		button->OnPointerClick();
}

}
