/*
 * Animates a popup from its enable and disable events. Opening tweens the real panel and blocker,
 * while closing works on copies, since the real objects are being hidden by then. The copies live
 * under a separate temporary root that is destroyed when the closing scale ends. The blocker's
 * tint is remembered at construction, because each opening starts it from clear.
 */
#include "content/Style/PopupAppearance.h"

#include "content/Popups/PopupFrame.h"
#include "content/Style/UiStyle.h"

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/Transform.h"
#include "engine/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Kestrane::Content {

namespace {

void Stretch(engine::GameObject& object)
{
	engine::RectTransform& rect = engine::RectTransform::Ensure(object);
	rect.SetAnchors({0.0F, 0.0F}, {1.0F, 1.0F});
	rect.SetSizeDelta({0.0F, 0.0F});
}

engine::Image& CopyImage(engine::GameObject& object, const engine::Image& from)
{
	auto& image = object.AddComponent<engine::Image>();
	image.SetSprite(from.sprite());
	image.SetType(from.type());
	image.SetColor(from.color());
	image.SetRaycastTarget(false);
	return image;
}

}

PopupAppearance::PopupAppearance(engine::Image* panel, engine::Image* blocker) : _panel(panel), _blocker(blocker)
{
	// Read before OnEnable clears the blocker, so it must carry its full tint here. Without a
	// blocker the alpha stays 0 and the dimming is skipped.
	if (blocker != nullptr)
		_dimAlpha = blocker->color().a;
}

void PopupAppearance::OnEnable()
{
	engine::TweenManager& tweens = runtime().tweens();
	if (engine::Image* panel = _panel.Get()) {
		engine::Transform& transform = panel->transform();
		// A reopening may catch an earlier tween still running, which would go on writing over the
		// scale set below.
		tweens.Kill(transform);
		transform.SetLocalScale(engine::Vector3{1, 1, 1} * Style::PopupOpenFromScale);
		tweens.Scale(transform, 1.0F, Style::PopupOpenSeconds).SetEase(engine::Ease::OutBack);
	}
	if (engine::Image* blocker = _blocker.Get(); blocker != nullptr && _dimAlpha > 0.0F) {
		tweens.Kill(*blocker);
		engine::Color clear = blocker->color();
		clear.a = 0.0F;
		blocker->SetColor(clear);
		tweens.Fade(*blocker, _dimAlpha, Style::PopupOpenSeconds * 0.8F);
	}
}

void PopupAppearance::OnDisable()
{
	// A popup that goes with its scene, or with the game, just goes.
	if (gameObject().IsDestroying() || runtime().quitRequested())
		return;
	if (const engine::Image* panel = _panel.Get())
		PlayClosing(*panel, _blocker.Get());
}

void PopupAppearance::PlayClosing(const engine::Image& panel, const engine::Image* blocker)
{
	engine::Runtime& game = runtime();
	engine::GameObject& root = game.CreateGameObject("PopupClosing");
	Stretch(root);
	auto& canvas = root.AddComponent<engine::Canvas>();
	canvas.SetSortOrder(PopupSortOrder);
	canvas.SetOverrideSorting(true);
	engine::TweenManager& tweens = game.tweens();
	// The copy starts from the blocker's alpha at this moment, so a popup closed halfway through
	// opening fades from there.
	if (blocker != nullptr && blocker->color().a > 0.0F) {
		engine::GameObject& dim = game.CreateGameObject("ClosingBlocker", &root.transform());
		Stretch(dim);
		tweens.Fade(CopyImage(dim, *blocker), 0.0F, Style::PopupCloseSeconds);
	}
	const auto& from = panel.gameObject().GetComponent<engine::RectTransform>();
	engine::GameObject& stand = AddUiChild(root, "ClosingPanel", from.sizeDelta(), from.anchoredPosition());
	tweens.Fade(CopyImage(stand, panel), 0.0F, Style::PopupCloseSeconds).SetEase(engine::Ease::InQuad);
	// A checked reference and not a pointer, since the root may be gone before the tween ends.
	// Destroying the root also removes both copies, whose fades last just as long.
	const engine::Ref<engine::GameObject> standIn(&root);
	tweens.Scale(stand.transform(), Style::PopupOpenFromScale, Style::PopupCloseSeconds)
		.SetEase(engine::Ease::InBack)
		.OnComplete([standIn] {
			if (engine::GameObject* object = standIn.Get())
				object->runtime().Destroy(*object);
		});
}

}
