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
	std::vector<float> widths;
	bool overflowsWidth = false;
};

// Greedy wrapping at spaces within each paragraph; `breakWords` also breaks a word wider than a line.
// `glyphs` holds the width of each code point of `text`, so one pass over the text does the whole wrap.
Wrapped Wrap(const std::u32string& text, const std::vector<float>& glyphs, float spaceWidth, float maxWidth,
	bool breakWords)
{
	Wrapped result;
	float width = 0.0F;
	const auto newLine = [&] {
		if (!result.lines.empty())
			result.widths.push_back(width);
		result.lines.emplace_back();
		width = 0.0F;
	};
	newLine();
	std::size_t start = 0;
	while (start <= text.size()) {
		std::size_t end = start;
		float wordWidth = 0.0F;
		while (end < text.size() && text[end] != U' ' && text[end] != U'\n')
			wordWidth += glyphs[end++];
		if (!result.lines.back().empty() && width + spaceWidth + wordWidth > maxWidth)
			newLine();
		if (!result.lines.back().empty()) {
			result.lines.back().push_back(U' ');
			width += spaceWidth;
		}
		for (std::size_t i = start; i < end; ++i) {
			if (breakWords && width + glyphs[i] > maxWidth && !result.lines.back().empty())
				newLine();
			result.lines.back().push_back(text[i]);
			width += glyphs[i];
		}
		if (width > maxWidth + 1e-4F)
			result.overflowsWidth = true;
		if (end < text.size() && text[end] == U'\n')
			newLine();
		start = end + 1;
	}
	result.widths.push_back(width);
	return result;
}

// Cuts the lines to `count` and ends the last with an ellipsis that still fits the width. The widths of the
// last line's beginnings are summed once, in reading order, so the cut point is found without re-measuring.
void Ellipsise(TextLayout& layout, std::size_t count, float maxWidth, const TextLayout::Advance& advance)
{
	count = std::max<std::size_t>(count, 1);
	layout.lines.resize(count);
	layout.lineWidths.resize(count);
	layout.ellipsised = true;
	std::u32string& last = layout.lines.back();
	std::vector<float> prefix(last.size() + 1, 0.0F);
	for (std::size_t i = 0; i < last.size(); ++i)
		prefix[i + 1] = prefix[i] + advance(last[i]);
	const float ellipsis = advance(Ellipsis);
	std::size_t kept = last.size();
	while (kept > 0 && prefix[kept] + ellipsis > maxWidth)
		--kept;
	while (kept > 0 && last[kept - 1] == U' ')
		--kept;
	last.resize(kept);
	last.push_back(Ellipsis);
	layout.lineWidths.back() = prefix[kept] + ellipsis;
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
	// Each code point is measured once; every size tried wraps the same widths. Spaces and line breaks are
	// never drawn as glyphs: the wrap places them itself.
	const float spaceWidth = advance(U' ');
	std::vector<float> glyphs(text.size());
	std::transform(text.begin(), text.end(), glyphs.begin(), [&](char32_t codePoint) {
		return codePoint == U'\n' ? 0.0F : codePoint == U' ' ? spaceWidth : advance(codePoint);
	});
	const float floor = std::clamp(minFontSize, 0.0F, fontSize);
	for (float size = fontSize;; size = std::max(size * ShrinkStep, floor)) {
		const bool atFloor = size <= floor + 1e-4F;
		Wrapped wrapped = Wrap(text, glyphs, spaceWidth, box.x / size, atFloor);
		const float height = static_cast<float>(wrapped.lines.size()) * lineHeight * size;
		layout.lines = std::move(wrapped.lines);
		layout.lineWidths = std::move(wrapped.widths);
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
	result.reserve(text.size());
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
