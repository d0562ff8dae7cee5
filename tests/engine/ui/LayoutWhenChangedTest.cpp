// The layout pass skips its work while nothing it reads has changed; every change below must still move
// the elements at the next pass, with nothing else touched.
#include "engine/ui/HorizontalLayout.h"

#include "engine/ui/UiTestScene.h"

#include <gtest/gtest.h>
#include <functional>
#include <string>
#include <vector>

namespace engine {
namespace {

// A corner badge anchored to the top right of the canvas and a row of three buttons, settled by a frame.
struct Board {
	testing::UiTestScene scene;
	Canvas& canvas = scene.AddCanvas("Canvas");
	RectTransform& badge = scene.AddElement("Badge", canvas, {100, 100});
	RectTransform& row = scene.AddElement("Row", canvas, {1000, 200});
	HorizontalLayout& layout = row.gameObject().AddComponent<HorizontalLayout>();
	std::vector<RectTransform*> items;

	Board()
	{
		badge.SetAnchors({1, 1}, {1, 1});
		badge.SetAnchoredPosition({-50, -50});
		for (const char* name : {"A", "B", "C"})
			items.push_back(&scene.AddElement(name, row, {200, 100}));
		scene.runtime.RunFrames(2);
	}

	// The badge's left edge and the buttons' left edges, in screen pixels, after one more frame.
	std::vector<float> Lefts()
	{
		scene.runtime.Frame(1.0F / 60.0F);
		std::vector<float> lefts{badge.screenRect().x};
		for (RectTransform* item : items)
			lefts.push_back(item->screenRect().x);
		return lefts;
	}
};

TEST(LayoutWhenChanged, EveryChangeTheLayoutReadsMovesTheElementsAtTheNextPass)
{
	struct Case {
		std::string name;
		std::function<void(Board&)> change;
		std::vector<float> lefts;
	};
	const Case cases[] = {
		// Row 40..1040, content 3 * 200 = 600 wide from 240.
		{"nothing", [](Board&) {}, {980, 240, 440, 640}},
		{"the window shrank to half",
			[](Board& b) {
				b.scene.ui().SetScreenSize({540, 960});
			},
			{490, 120, 220, 320}},
		{"the reference resolution doubled",
			[](Board& b) {
				b.scene.ui().SetReferenceResolution({2160, 3840});
			},
			{1030, 390, 490, 590}},
		{"a button widened", [](Board& b) { b.items[0]->SetWidth(400); }, {980, 140, 540, 740}},
		{"a button hidden", [](Board& b) { b.items[1]->gameObject().SetActive(false); }, {980, 340, 440, 540}},
		{"the buttons reordered", [](Board& b) { b.items[2]->transform().SetAsFirstSibling(); }, {980, 440, 640, 240}},
		{"the spacing grew", [](Board& b) { b.layout.SetSpacing(50); }, {980, 190, 440, 690}},
		{"the layout disabled and a button moved",
			[](Board& b) {
				b.layout.SetEnabled(false);
				b.items[0]->SetAnchoredPosition({-400, 0});
			},
			{980, 40, 440, 640}},
		{"the badge re-anchored",
			[](Board& b) {
				b.badge.SetAnchors({0, 1}, {0, 1});
			},
			{-100, 240, 440, 640}},
		{"the badge moved by its transform",
			[](Board& b) {
				b.badge.transform().Translate({-30, 0, 0});
			},
			{950, 240, 440, 640}},
		// A move alone re-lays nothing else, but the next pass must still adopt it: the canvas growing later
		// keeps the badge where it was moved to from its corner.
		{"the badge moved, then the canvas grew",
			[](Board& b) {
				b.badge.transform().Translate({-30, 0, 0});
				b.scene.runtime.Frame(1.0F / 60.0F);
				b.scene.ui().SetReferenceResolution({2160, 3840});
			},
			{1015, 390, 490, 590}},
		{"a button moved by its transform goes back into its row",
			[](Board& b) {
				b.items[1]->transform().Translate({-30, 0, 0});
			},
			{980, 240, 440, 640}},
		{"a button moved in a row that is then re-spaced",
			[](Board& b) {
				b.items[1]->transform().Translate({-30, 0, 0});
				b.scene.runtime.Frame(1.0F / 60.0F);
				b.layout.SetSpacing(50);
			},
			{980, 190, 440, 690}},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.name);
		Board board;
		c.change(board);
		EXPECT_EQ(board.Lefts(), c.lefts);
	}
}

}
}
