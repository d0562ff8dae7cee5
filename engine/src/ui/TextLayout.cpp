#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr char32_t Ellipsis = U'\u2026';
// Each step lowers the size by this factor; a dozen steps reach any sensible floor.
constexpr float ShrinkStep = 0.9F;

struct Wrapped {
	std::vector<std::u32string> lines;
	bool overflowsWidth = false;
};

// Greedy wrapping at spaces within each paragraph; `breakWords` also breaks a word wider than a line.
Wrapped Wrap(const std::u32string& text, float maxWidth, bool breakWords, const TextLayout::Advance& advance)
{
	Wrapped result;
	result.lines.emplace_back();
	float width = 0.0F;
	std::size_t start = 0;
	while (start <= text.size()) {
		std::size_t end = start;
		while (end < text.size() && text[end] != U' ' && text[end] != U'\n')
			++end;
		const std::u32string word = text.substr(start, end - start);
		const float wordWidth = TextLayout::Measure(word, advance);
		const float spaceWidth = result.lines.back().empty() ? 0.0F : advance(U' ');
		if (!result.lines.back().empty() && width + spaceWidth + wordWidth > maxWidth) {
			result.lines.emplace_back();
			width = 0.0F;
		}
		if (!result.lines.back().empty()) {
			result.lines.back().push_back(U' ');
			width += advance(U' ');
		}
		for (char32_t codePoint : word) {
			const float glyph = advance(codePoint);
			if (breakWords && width + glyph > maxWidth && !result.lines.back().empty()) {
				result.lines.emplace_back();
				width = 0.0F;
			}
			result.lines.back().push_back(codePoint);
			width += glyph;
		}
		if (width > maxWidth + 1e-4F)
			result.overflowsWidth = true;
		if (end < text.size() && text[end] == U'\n') {
			result.lines.emplace_back();
			width = 0.0F;
		}
		start = end + 1;
	}
	return result;
}

// Cuts the lines to `count` and ends the last with an ellipsis that still fits the width.
void Ellipsise(TextLayout& layout, std::size_t count, float maxWidth, const TextLayout::Advance& advance)
{
	layout.lines.resize(std::max<std::size_t>(count, 1));
	layout.ellipsised = true;
	std::u32string& last = layout.lines.back();
	while (!last.empty() && TextLayout::Measure(last, advance) + advance(Ellipsis) > maxWidth)
		last.pop_back();
	while (!last.empty() && last.back() == U' ')
		last.pop_back();
	last.push_back(Ellipsis);
}

}

float TextLayout::Measure(const std::u32string& text, const Advance& advance)
{
	float width = 0.0F;
	for (char32_t codePoint : text)
		width += advance(codePoint);
	return width;
}

TextLayout TextLayout::Fit(const std::u32string& text, Vector2 box, float fontSize, float minFontSize, float lineHeight,
	const Advance& advance)
{
	TextLayout layout;
	if (fontSize <= 0.0F || box.x <= 0.0F)
		return layout;
	const float floor = std::clamp(minFontSize, 0.0F, fontSize);
	for (float size = fontSize;; size = std::max(size * ShrinkStep, floor)) {
		const bool atFloor = size <= floor + 1e-4F;
		Wrapped wrapped = Wrap(text, box.x / size, atFloor, advance);
		const float height = static_cast<float>(wrapped.lines.size()) * lineHeight * size;
		layout.lines = std::move(wrapped.lines);
		layout.fontSize = size;
		if (!wrapped.overflowsWidth && height <= box.y + 1e-3F)
			return layout;
		if (atFloor) {
			const auto fitting = static_cast<std::size_t>(std::floor((box.y + 1e-3F) / (lineHeight * size)));
			if (fitting < layout.lines.size())
				Ellipsise(layout, fitting, box.x / size, advance);
			return layout;
		}
	}
}

std::u32string DecodeUtf8(const std::string& text)
{
	std::u32string result;
	for (std::size_t i = 0; i < text.size();) {
		const auto lead = static_cast<unsigned char>(text[i]);
		const int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
		if (length == 0 || i + static_cast<std::size_t>(length) > text.size()) {
			result.push_back(U'\uFFFD');
			++i;
			continue;
		}
		char32_t codePoint = length == 1 ? lead : lead & (0x7F >> length);
		for (int k = 1; k < length; ++k)
			codePoint = (codePoint << 6) | (static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]) & 0x3F);
		result.push_back(codePoint);
		i += static_cast<std::size_t>(length);
	}
	return result;
}

}
