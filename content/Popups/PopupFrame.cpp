/*
 * Provides the building blocks of the popup templates: the frame with its canvas, optional blocker
 * and optional panel, plus helpers for children, panels and texts. BuildPopupFrame prepares the
 * root and returns the object to which a popup adds its own content. AddUiChild places each child
 * by size and position, and AddText builds on it.
 */
#include "content/Popups/PopupFrame.h"

#include "content/Style/ButtonSkin.h"
#include "content/Style/PopupAppearance.h"
#include "content/Style/UiStyle.h"

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Kestrane::Content {

namespace {

// With anchors at opposite corners the size delta counts from the parent's size, so zero means
// exactly as large as the parent.
void Stretch(engine::GameObject& object)
{
	engine::RectTransform& rect = engine::RectTransform::Ensure(object);
	rect.SetAnchors({0.0F, 0.0F}, {1.0F, 1.0F});
	rect.SetSizeDelta({0.0F, 0.0F});
}

}

engine::GameObject& AddUiChild(
	engine::GameObject& parent, const std::string& name, engine::Vector2 size, engine::Vector2 position)
{
	engine::GameObject& child = parent.runtime().CreateGameObject(name, &parent.transform());
	engine::RectTransform& rect = engine::RectTransform::Ensure(child);
	rect.SetSizeDelta(size);
	rect.SetAnchoredPosition(position);
	return child;
}

engine::GameObject& BuildPopupFrame(engine::GameObject& root, const PopupFrameOptions& options)
{
	engine::Runtime& runtime = root.runtime();
	Stretch(root);
	auto& canvas = root.AddComponent<engine::Canvas>();
	canvas.SetSortOrder(PopupSortOrder);
	canvas.SetOverrideSorting(true);
	canvas.SetModal(options.modal);

	// Stays null for a popup that is not modal, and is passed to PopupAppearance like that.
	engine::Image* dim = nullptr;
	if (options.modal) {
		// Made before the panel so that it lies behind the panel's buttons instead of covering
		// them.
		engine::GameObject& blocker = runtime.CreateGameObject("Blocker", &root.transform());
		Stretch(blocker);
		dim = &blocker.AddComponent<engine::Image>();
		dim->SetColor(options.blockerColor);
	}
	root.AddComponent<ButtonSkin>();
	// Without a panel the title and panelSize are ignored and no PopupAppearance is added; a
	// caller that wants them must keep withPanel set.
	if (!options.withPanel)
		return root;

	engine::GameObject& panel = AddUiChild(root, "Panel", options.panelSize);
	auto& background = panel.AddComponent<engine::Image>();
	background.SetSprite(engine::Sprite{Style::PopupPicture});
	background.SetType(engine::ImageType::Sliced);
	background.SetColor(Style::PanelCream);
	root.AddComponent<PopupAppearance>(&background, dim);
	if (!options.title.empty()) {
		// Placed from the top edge, so it follows the panel's height: in an 860 x 700 panel the
		// title is 780 wide at y 260, and its box ends 30 units below the edge.
		engine::GameObject& title = AddUiChild(panel, "Title", {options.panelSize.x - 80.0F, 120.0F},
			{0.0F, options.panelSize.y * 0.5F - 90.0F});
		auto& text = title.AddComponent<engine::Text>();
		text.SetText(options.title);
		text.SetFontSize(64.0F);
		text.SetColor(engine::Color::Hex(0x5A3A1E));
		text.SetFont(engine::FontFace::Display);
		// A text that caught taps would take them from the button it lies on or from whatever else
		// is below it.
		text.SetRaycastTarget(false);
	}
	return panel;
}

// Adds a new Image each time it is called, so use it on an object that has none yet.
engine::Image& AddPanel(engine::GameObject& object, engine::Color color)
{
	auto& image = object.AddComponent<engine::Image>();
	image.SetSprite(engine::Sprite{engine::SpriteLibrary::RoundedPanel});
	image.SetType(engine::ImageType::Sliced);
	image.SetColor(color);
	return image;
}

engine::Text& AddText(engine::GameObject& parent, const std::string& name, engine::Vector2 size, engine::Vector2 at,
	float fontSize, engine::Color color, const std::string& value)
{
	engine::GameObject& object = AddUiChild(parent, name, size, at);
	auto& text = object.AddComponent<engine::Text>();
	text.SetText(value);
	text.SetFontSize(fontSize);
	text.SetColor(color);
	text.SetFont(engine::FontFace::Display);
	text.SetRaycastTarget(false);
	return text;
}

}
