#pragma once
#include "engine/Math.h"
#include "engine/ui/Alignment.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <string>

namespace engine {

class Camera;
class GameObject;

/// One thing for the renderer to draw, copied out of the UI tree; valid for the frame it was made in.
struct UiDrawItem {
	enum class Kind { Image, Text };

	Kind kind = Kind::Image;
	const GameObject* object = nullptr;
	/// Bounds on screen, pixels, bottom-left origin.
	Rect screenRect;
	/// Turn about the screen normal, degrees, counter-clockwise.
	float rotation = 0.0F;
	/// The element's colour with the canvas groups' alpha (and the grey of a disabled button) applied.
	Color color;

	Sprite sprite;
	ImageType imageType = ImageType::Simple;
	FillMethod fillMethod = FillMethod::Horizontal;
	int fillOrigin = 0;
	float fillAmount = 1.0F;
	bool preserveAspect = false;

	std::string text;
	/// Glyph height in pixels.
	float fontSize = 0.0F;
	Alignment alignment = Alignment::MiddleCenter;
	/// The floor that shrinking to fit may reach, pixels.
	float minFontSize = 0.0F;
	FontFace font = FontFace::Body;
	TextEffect effect = TextEffect::None;
	/// The effect's colour with the item's alpha applied, and its width in pixels.
	Color effectColor;
	float effectDistance = 0.0F;

	/// The layer the item belongs to: its sorting canvas's order and mode.
	int sortOrder = 0;
	RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
	/// For ScreenSpaceCamera items: the camera and its distance to the canvas plane.
	const Camera* camera = nullptr;
	float planeDistance = 0.0F;
};

}
