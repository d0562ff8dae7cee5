/*
 * Checks when a cached text layout is reused and when it is fitted again. Each round plays one
 * frame: collect the draw list, ask the cache for the layouts, then call ForgetUnused to end the
 * round. A font that counts its calls reveals whether any fitting took place, and a direct fit of
 * the same item shows whether the cached result is still right.
 */
#include "engine/ui/TextLayoutCache.h"

#include "engine/ui/Text.h"
#include "engine/ui/UiTestScene.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace engine {
namespace {

// Display glyphs are wider than body glyphs, so a stale face shows in the lines.
struct CountingFont {
	int calls = 0;
	// The comma counts the call first and then yields the width, as a fraction of the font size.
	float Advance(FontFace face, char32_t) { return ++calls, face == FontFace::Display ? 0.7F : 0.5F; }
};

void ExpectSameLayout(const TextLayout& expected, const TextLayout& actual)
{
	EXPECT_EQ(expected.lines, actual.lines);
	EXPECT_EQ(expected.lineWidths, actual.lineWidths);
	EXPECT_FLOAT_EQ(expected.fontSize, actual.fontSize);
	EXPECT_EQ(expected.ellipsised, actual.ellipsised);
}

TEST(TextLayoutCache, FitsAgainOnlyWhenWhatTheLayoutReadsChanged)
{
	testing::UiTestScene scene;
	Canvas& canvas = scene.AddCanvas("Canvas");
	RectTransform& rect = scene.AddElement("Label", canvas, {400, 100});
	Text& label = rect.gameObject().AddComponent<Text>();
	label.SetText("Build the fence");
	label.SetFontSize(60);
	TextLayoutCache cache;
	CountingFont font;

	// The steps build on one another, so their order matters: writing the same text again is only
	// a repeat because the step before it set that text. The screen resize refits because the
	// item's rectangle and font size are in pixels, and both halve. Moving the rectangle does not,
	// since the fit takes its width and height but not its position.
	struct Step {
		const char* name;
		std::function<void()> change;
		bool fitsAgain;
	} steps[] = {
		{"the first frame", [] {}, true},
		{"a frame with nothing changed", [] {}, false},
		{"a new text", [&] { label.SetText("Feed the cows before the bus comes"); }, true},
		{"the same text written again", [&] { label.SetText("Feed the cows before the bus comes"); }, false},
		{"a screen resize", [&] { scene.ui().SetScreenSize({540, 960}); }, true},
		{"a new font size", [&] { label.SetFontSize(90); }, true},
		{"a narrower rectangle", [&] { rect.SetSizeDelta({250, 100}); }, true},
		{"a new face", [&] { label.SetFont(FontFace::Display); }, true},
		{"a new floor", [&] { label.SetMinFontSize(10); }, true},
		{"a moved rectangle", [&] { rect.SetAnchoredPosition({30, -40}); }, false},
	};
	for (const Step& step : steps) {
		SCOPED_TRACE(step.name);
		step.change();
		const std::vector<UiDrawItem>& items = scene.ui().CollectDrawList();
		ASSERT_EQ(1U, items.size());
		const UiDrawItem& item = items[0];
		const auto advance = [&](char32_t codePoint) { return font.Advance(item.font, codePoint); };
		// Reset just before the lookup, and checked before the direct fit below, which calls the
		// same font and would raise the count too.
		font.calls = 0;
		const TextLayout& cached = cache.LayoutOf(item, 1.2F, advance);
		EXPECT_EQ(step.fitsAgain, font.calls > 0);
		ExpectSameLayout(TextLayout::Fit(DecodeUtf8(item.text), {item.screenRect.width, item.screenRect.height},
							 item.fontSize, item.minFontSize, 1.2F, advance),
			cached);
		// The entry was used in this round, so it must survive; otherwise the step with nothing
		// changed would fit again.
		cache.ForgetUnused();
	}
}

TEST(TextLayoutCache, ForgetsLabelsNoLongerDrawn)
{
	testing::UiTestScene scene;
	Canvas& canvas = scene.AddCanvas("Canvas");
	GameObject& title = scene.AddElement("Title", canvas, {400, 100}).gameObject();
	title.AddComponent<Text>().SetText("Quests");
	scene.AddElement("Coins", canvas, {400, 100}).gameObject().AddComponent<Text>().SetText("120");
	TextLayoutCache cache;
	CountingFont font;
	const auto drawAll = [&] {
		for (const UiDrawItem& item : scene.ui().CollectDrawList())
			(void)cache.LayoutOf(item, 1.0F, [&](char32_t c) { return font.Advance(item.font, c); });
		// Called after the whole list, so that a label counts as unused only if no item asked for
		// it in this frame.
		cache.ForgetUnused();
	};
	drawAll();
	EXPECT_EQ(2U, cache.size());
	title.SetActive(false);
	drawAll();
	EXPECT_EQ(1U, cache.size());
	// Shown again, it is fitted afresh rather than read from a forgotten entry.
	title.SetActive(true);
	// The entry for Coins is still cached, so calls from here on come from fitting Title again.
	font.calls = 0;
	drawAll();
	EXPECT_EQ(2U, cache.size());
	EXPECT_GT(font.calls, 0);
}

}
}
