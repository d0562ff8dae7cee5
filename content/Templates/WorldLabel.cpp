/*
 * Puts a text on an overlay canvas of its own and keeps it on the screen point of a node in the
 * world. Build makes the canvas and the label under the owner, then hands the anchor and the
 * canvas to a WorldLabel component on the label. From then on LateUpdate projects the anchor
 * through the main camera and writes the label's position.
 */
#include "content/Templates/WorldLabel.h"

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Kestrane::Content {

namespace {

constexpr int LabelSortOrder = -10;
constexpr float FontSize = 64.0F;

}

WorldLabel::WorldLabel(engine::Transform* anchor, engine::Canvas* canvas) : _anchor(anchor), _canvas(canvas) {}

engine::Text& WorldLabel::Build(engine::Transform& owner, engine::Transform& anchor, const std::string& initial)
{
	engine::Runtime& runtime = owner.gameObject().runtime();
	engine::GameObject& root = runtime.CreateGameObject("LabelCanvas", &owner);
	engine::RectTransform::Ensure(root);
	auto& canvas = root.AddComponent<engine::Canvas>();
	canvas.SetRenderMode(engine::RenderMode::ScreenSpaceOverlay);
	// Under the HUD and every popup.
	canvas.SetSortOrder(LabelSortOrder);
	engine::GameObject& label = runtime.CreateGameObject("Label", &root.transform());
	engine::RectTransform& rect = engine::RectTransform::Ensure(label);
	rect.SetAnchors({0, 0}, {0, 0});
	// The centred pivot puts the middle of the text, not a corner, on the point that LateUpdate
	// writes.
	rect.SetPivot({0.5F, 0.5F});
	rect.SetSizeDelta({160.0F, 90.0F});
	auto& text = label.AddComponent<engine::Text>();
	text.SetText(initial);
	text.SetFontSize(FontSize);
	text.SetColor(engine::Color::White());
	text.SetFont(engine::FontFace::Display);
	text.SetEffect(engine::TextEffect::Outline, engine::Color::Hex(0x3A2418), 5.0F);
	text.SetRaycastTarget(false);
	// The component sits on the label and not on the canvas, because LateUpdate moves its own
	// transform.
	label.AddComponent<WorldLabel>(&anchor, &canvas);
	return text;
}

void WorldLabel::LateUpdate()
{
	const engine::Transform* anchor = _anchor;
	const engine::Canvas* canvas = _canvas.Get();
	if (!_camera)
		_camera = engine::Ref<engine::Camera>(engine::Camera::TryGetMain(runtime()));
	const engine::Camera* camera = _camera.Get();
	// With no main camera the label stays where it is, and the lookup runs again next frame.
	if (anchor == nullptr || canvas == nullptr || camera == nullptr)
		return;
	const engine::Vector3 screen = camera->WorldToScreenPoint(anchor->position());
	transform().SetPosition(canvas->ScreenToWorldPoint({screen.x, screen.y}));
}

}
