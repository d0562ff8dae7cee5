#pragma once
#include "engine/ui/Alignment.h"
#include "engine/ui/Graphic.h"

#include <string>

namespace engine {

/// The typefaces a label can use: the rounded display face (titles, buttons, counters) or the plain body
/// face (longer text). A face that lacks a glyph borrows it from the other.
enum class FontFace { Body, Display };

/// What is drawn behind the glyphs so a label reads over any background.
enum class TextEffect { None, Outline, Shadow };

/// A label drawn inside the element's rectangle. It always fits there: lines wrap at spaces, then the size
/// shrinks down to `minFontSize`, then the text ends in an ellipsis.
class Text final : public Graphic {
public:
	[[nodiscard]] const std::string& text() const { return _text; }
	void SetText(std::string text) { _text = std::move(text); }
	/// Glyph height in canvas units.
	[[nodiscard]] float fontSize() const { return _fontSize; }
	void SetFontSize(float size) { _fontSize = size; }
	[[nodiscard]] Alignment alignment() const { return _alignment; }
	void SetAlignment(Alignment alignment) { _alignment = alignment; }
	/// The smallest glyph height shrinking may reach, canvas units; 0 means 60 % of the font size.
	[[nodiscard]] float minFontSize() const { return _minFontSize; }
	void SetMinFontSize(float size) { _minFontSize = size; }
	[[nodiscard]] FontFace font() const { return _font; }
	void SetFont(FontFace font) { _font = font; }
	/// An outline around the glyphs or a shadow below them, `effectDistance` canvas units wide.
	[[nodiscard]] TextEffect effect() const { return _effect; }
	[[nodiscard]] const Color& effectColor() const { return _effectColor; }
	[[nodiscard]] float effectDistance() const { return _effectDistance; }
	void SetEffect(TextEffect effect, const Color& color, float distance)
	{
		_effect = effect;
		_effectColor = color;
		_effectDistance = distance;
	}

private:
	std::string _text;
	float _fontSize = 36.0F;
	Alignment _alignment = Alignment::MiddleCenter;
	float _minFontSize = 0.0F;
	FontFace _font = FontFace::Body;
	TextEffect _effect = TextEffect::None;
	Color _effectColor{0.0F, 0.0F, 0.0F, 0.5F};
	float _effectDistance = 0.0F;
};

}
