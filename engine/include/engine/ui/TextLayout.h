#pragma once
#include "engine/Math.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

/// How a label fits its rectangle: lines broken at spaces (and at newlines), then the size lowered step by
/// step down to a floor, then, at the floor, long words broken anywhere and the last line that fits ended
/// with an ellipsis. The text never leaves its rectangle, only a single line taller than it does.
struct TextLayout {
	std::vector<std::u32string> lines;
	/// The width of each line at font size 1, ellipsis included.
	std::vector<float> lineWidths;
	/// The glyph height chosen, in the units of the rectangle.
	float fontSize = 0.0F;
	/// True when text was cut off and an ellipsis ends the last line.
	bool ellipsised = false;

	/// The width of one code point at font size 1.
	using Advance = std::function<float(char32_t)>;

	/// Fits `text` into `box` starting at `fontSize`, never below `minFontSize`; a line is `lineHeight`
	/// times the font size tall. Each code point is measured once, and each size tried is one pass over the
	/// text.
	[[nodiscard]] static TextLayout Fit(const std::u32string& text, Vector2 box, float fontSize, float minFontSize,
		float lineHeight, const Advance& advance);
	/// Width of a run at font size 1.
	[[nodiscard]] static float Measure(const std::u32string& text, const Advance& advance);
};

/// Decodes UTF-8; malformed bytes become U+FFFD.
[[nodiscard]] std::u32string DecodeUtf8(const std::string& text);

}
