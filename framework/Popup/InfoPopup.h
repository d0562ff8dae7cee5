#pragma once
#include "engine/Ref.h"
#include "engine/tween/SequenceHandle.h"
#include "engine/ui/Image.h"
#include "framework/Popup/InfoPopupState.h"
#include "framework/Popup/Popup.h"

#include <map>
#include <string>

namespace engine {
class CanvasGroup;
class Text;
}

namespace Kestrane::Infastructure {

/// A short message that fades in over 0.5 s, stays 0.5 s, fades out over 0.5 s and then closes itself.
/// Shown under PopupInfo with SHOW_OVER; it counts as an open popup while it is up.
class InfoPopup final : public Popup {
public:
	/// The template's parts (the icons per state, the icon image, the label and the fading group).
	struct Parts {
		engine::Sprite tip;
		engine::Sprite warning;
		engine::Sprite important;
		engine::Image* icon = nullptr;
		engine::Text* text = nullptr;
		engine::CanvasGroup* canvasGroup = nullptr;
	};

	InfoPopup() = default;
	explicit InfoPopup(Parts parts);

	void ShowInfo(InfoPopupState popupState, std::string text);

	static constexpr float FadeSeconds = 0.5F;
	static constexpr float HoldSeconds = 0.5F;

protected:
	void Awake() override;
	void OnDisable() override;
	void OnDestroy() override;

private:
	void StopFade();

	engine::Sprite tip;
	engine::Sprite warning;
	engine::Sprite important;
	engine::Ref<engine::Image> icon;
	engine::Ref<engine::Text> text;
	engine::Ref<engine::CanvasGroup> canvasGroup;
	std::map<InfoPopupState, engine::Sprite> sprites;
	engine::SequenceHandle _fade;
};

}
