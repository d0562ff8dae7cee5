/*
 * Runs a short message's fade and closes the popup when it ends. ShowInfo starts the sequence,
 * while OnDisable and OnDestroy stop it. The group, label and icon are each optional, but the
 * sequence hangs on the group: without one, nothing closes the popup automatically.
 */
#include "framework/Popup/InfoPopup.h"

#include "engine/Runtime.h"
#include "engine/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace Kestrane::Infastructure {

InfoPopup::InfoPopup(Parts parts)
	: tip(std::move(parts.tip))
	, warning(std::move(parts.warning))
	, important(std::move(parts.important))
	, icon(parts.icon)
	, text(parts.text)
	, canvasGroup(parts.canvasGroup)
{
}

void InfoPopup::Awake()
{
	// Until Awake has filled this map, ShowInfo finds no entry and sets an empty sprite.
	sprites = {{InfoPopupState::Warning, warning}, {InfoPopupState::Tip, tip}, {InfoPopupState::Important, important}};
}

void InfoPopup::ShowInfo(InfoPopupState popupState, std::string message)
{
	// An earlier fade left running would compete for the alpha and close the new message too soon.
	StopFade();
	if (engine::CanvasGroup* group = canvasGroup.Get()) {
		group->SetAlpha(0.0F);
		engine::TweenManager& tweens = runtime().tweens();
		const engine::Ref<InfoPopup> self(this);
		// Close comes after 0.5 + 0.5 + 0.5 = 1.5 seconds; the callback holds a Ref rather than
		// this, so it does nothing if the popup has gone by then.
		_fade = tweens.Sequence();
		_fade.Append(tweens.Fade(*group, 1.0F, FadeSeconds))
			.AppendInterval(HoldSeconds)
			.Append(tweens.Fade(*group, 0.0F, FadeSeconds))
			.SetTarget(*this)
			.OnComplete([self] {
				if (InfoPopup* popup = self.Get())
					popup->Close();
			});
	}
	if (engine::Text* label = text.Get())
		label->SetText(std::move(message));
	if (engine::Image* image = icon.Get()) {
		const auto sprite = sprites.find(popupState);
		image->SetSprite(sprite != sprites.end() ? sprite->second : engine::Sprite{});
	}
}

void InfoPopup::OnDisable()
{
	// A message that leaves the screen for good (disposed, or its scene unloading) must not close
	// itself later; one that is only hidden under a stacked popup goes on fading.
	if (!isTemporarilyHidden())
		StopFade();
}

void InfoPopup::OnDestroy()
{
	StopFade();
}

void InfoPopup::StopFade()
{
	_fade.Kill();
	if (engine::CanvasGroup* group = canvasGroup.Get())
		runtime().tweens().Kill(*group);
}

}
