#pragma once
#include "engine/ui/Alignment.h"
#include "engine/ui/Graphic.h"

#include <string>

namespace engine {

/// A label drawn inside the element's rectangle.
class Text final : public Graphic {
public:
	[[nodiscard]] const std::string& text() const { return _text; }
	void SetText(std::string text) { _text = std::move(text); }
	/// Glyph height in canvas units.
	[[nodiscard]] float fontSize() const { return _fontSize; }
	void SetFontSize(float size) { _fontSize = size; }
	[[nodiscard]] Alignment alignment() const { return _alignment; }
	void SetAlignment(Alignment alignment) { _alignment = alignment; }

private:
	std::string _text;
	float _fontSize = 36.0F;
	Alignment _alignment = Alignment::MiddleCenter;
};

}
