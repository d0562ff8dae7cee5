#include "engine/ui/TextLayout.h"

#include <gtest/gtest.h>

namespace {

using engine::TextLayout;

// Every glyph is half as wide as the font size; a line is as tall as the font size.
float Half(char32_t) { return 0.5F; }

std::u32string Repeat(const std::u32string& text, int count)
{
	std::u32string result;
	for (int i = 0; i < count; ++i)
		result += text;
	return result;
}

TEST(TextLayout, FitsByWrappingThenShrinkingThenEllipsis)
{
	struct Case {
		const char* name;
		std::u32string text;
		engine::Vector2 box;
		std::vector<std::u32string> lines;
		float fontSize;
		bool ellipsised;
	} cases[] = {
		{"fits as it is", U"Play", {100, 20}, {U"Play"}, 20, false},
		{"wraps at spaces", U"Mend the fence", {100, 40}, {U"Mend the", U"fence"}, 20, false},
		{"keeps hard breaks", U"a\n\nb", {100, 60}, {U"a", U"", U"b"}, 20, false},
		// "Quests" is 60 wide at size 20; it shrinks until it fits 50 instead of breaking inside the word.
		{"shrinks a long word", U"Quests", {50, 20}, {U"Quests"}, 20 * 0.9F * 0.9F, false},
		{"ellipsis at the floor", U"one two three four five six", {60, 24}, {U"one two", U"three fou\u2026"}, 12, true},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.name);
		const TextLayout layout = TextLayout::Fit(c.text, c.box, 20, 12, 1.0F, Half);
		EXPECT_EQ(c.lines, layout.lines);
		EXPECT_NEAR(c.fontSize, layout.fontSize, 1e-3F);
		EXPECT_EQ(c.ellipsised, layout.ellipsised);
	}
}

// Designers' worst cases: a 3,000-letter word and 300 line breaks stay inside the box.
TEST(TextLayout, NothingLeavesTheBox)
{
	const engine::Vector2 box{200, 100};
	for (const std::u32string& text : {Repeat(U"a", 3000), Repeat(U"fence\n", 300), Repeat(U"long words here ", 200)}) {
		const TextLayout layout = TextLayout::Fit(text, box, 40, 20, 1.2F, Half);
		SCOPED_TRACE(layout.lines.size());
		EXPECT_TRUE(layout.ellipsised);
		EXPECT_FLOAT_EQ(20.0F, layout.fontSize);
		EXPECT_LE(static_cast<float>(layout.lines.size()) * 1.2F * layout.fontSize, box.y);
		for (const std::u32string& line : layout.lines)
			EXPECT_LE(TextLayout::Measure(line, Half) * layout.fontSize, box.x + 1e-3F);
		EXPECT_EQ(U'\u2026', layout.lines.back().back());
	}
}

TEST(TextLayout, DecodesUtf8AndMarksBrokenBytes)
{
	EXPECT_EQ(U"It\u2019s \u20AC5 \u017B", engine::DecodeUtf8("It\xE2\x80\x99s \xE2\x82\xAC" "5 \xC5\xBB"));
	EXPECT_EQ(U"a\uFFFDb", engine::DecodeUtf8("a\xFF" "b"));
	EXPECT_EQ(U"\uFFFD\uFFFD", engine::DecodeUtf8("\xE2\x82"));
}

}

namespace {

// Laying out is linear in the text: each code point is measured once however many sizes are tried (plus the
// space, and the last line again when it ends in an ellipsis), and the line widths come with the lines.
TEST(TextLayout, MeasuresEachCodePointOnceAndReportsLineWidths)
{
	for (const std::u32string& text :
		{std::u32string(U"Mend the fence"), Repeat(U"a", 3000), Repeat(U"fence\n", 300), Repeat(U"long words here ", 200)}) {
		SCOPED_TRACE(text.size());
		int calls = 0;
		// A line break is never measured: no face draws it, so asking for it would show a box.
		const auto counted = [&](char32_t codePoint) {
			EXPECT_NE(U'\n', codePoint);
			return ++calls, 0.5F;
		};
		const TextLayout layout = TextLayout::Fit(text, {200, 100}, 40, 20, 1.2F, counted);
		ASSERT_FALSE(layout.lines.empty());
		EXPECT_LE(calls, static_cast<int>(text.size() + layout.lines.back().size()) + 2);
		ASSERT_EQ(layout.lines.size(), layout.lineWidths.size());
		for (std::size_t i = 0; i < layout.lines.size(); ++i)
			EXPECT_FLOAT_EQ(TextLayout::Measure(layout.lines[i], Half), layout.lineWidths[i]);
	}
}

}
