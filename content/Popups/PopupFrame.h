#pragma once
#include "content/Style/UiStyle.h"
#include "engine/Math.h"

#include <string>

namespace engine {
class GameObject;
class Image;
class Text;
}

namespace Kestrane::Content {

/// What every popup template starts with.
struct PopupFrameOptions {
	/// The panel's size in canvas units (reference 1080 x 1920).
	engine::Vector2 panelSize{860.0F, 700.0F};
	std::string title;
	/// The full-screen blocker's tint; it catches every tap whatever its alpha.
	engine::Color blockerColor{0.0F, 0.0F, 0.0F, Style::DimAlpha};
	/// A modal popup waits for an answer: a blocker covers its own layer and its canvas takes every tap from
	/// the layers below (engine::Canvas::SetModal). A passing message is not modal and takes only its own taps.
	bool modal = true;
	bool withPanel = true;
};

/// Sort order of popup canvases: above the HUD, below the advertisement overlay.
inline constexpr int PopupSortOrder = 100;

/// Makes `root` a popup canvas (a modal one with a full-screen blocker, so taps never reach what lies below)
/// and a centred panel; returns the panel (or the root when there is none) for the popup's own content.
engine::GameObject& BuildPopupFrame(engine::GameObject& root, const PopupFrameOptions& options);

/// A child of `parent` anchored at its centre with `size` and `position` (canvas units).
engine::GameObject& AddUiChild(engine::GameObject& parent, const std::string& name, engine::Vector2 size,
	engine::Vector2 position = {0.0F, 0.0F});

/// A rounded, sliced panel image of `color` on `object`.
engine::Image& AddPanel(engine::GameObject& object, engine::Color color);

/// A label child of `parent` in the display face that never catches taps.
engine::Text& AddText(engine::GameObject& parent, const std::string& name, engine::Vector2 size, engine::Vector2 at,
	float fontSize, engine::Color color, const std::string& value = {});

}
