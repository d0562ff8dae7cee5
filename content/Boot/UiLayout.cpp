/*
 * Makes the two kinds of UI child that the boot screens are built from, each returned by reference
 * so that the caller can go on configuring it.
 */
#include "content/Boot/UiLayout.h"

#include "content/Popups/PopupFrame.h"

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Kestrane::Content {

engine::GameObject& AddStretchedChild(engine::GameObject& parent, const std::string& name)
{
	engine::GameObject& child = parent.runtime().CreateGameObject(name, &parent.transform());
	engine::RectTransform& rect = engine::RectTransform::Ensure(child);
	rect.SetAnchors({0.0F, 0.0F}, {1.0F, 1.0F});
	// With the anchors at opposite corners, a zero size delta makes the rect match the parent's
	// and follow its size.
	rect.SetSizeDelta({0.0F, 0.0F});
	return child;
}

engine::Text& AddLabel(engine::GameObject& parent, const std::string& name, const std::string& text,
	engine::Vector2 size, engine::Vector2 position, float fontSize, engine::Color color)
{
	auto& label = AddUiChild(parent, name, size, position).AddComponent<engine::Text>();
	label.SetText(text);
	label.SetFontSize(fontSize);
	label.SetColor(color);
	label.SetFont(engine::FontFace::Display);
	// Text must not take the tap, or a button's label would get in the way of the button beneath
	// it.
	label.SetRaycastTarget(false);
	return label;
}

}
