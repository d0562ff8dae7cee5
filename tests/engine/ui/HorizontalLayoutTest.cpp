/*
 * Checks where a horizontal layout puts its children, in screen pixels on a 1080 by 1920 screen.
 * The fixture builds a row with three buttons; the tests change the children or the layout, run a
 * layout pass and compare the rectangles. Rectangles are read after a pass, so a test that does
 * not go through Lefts() first calls UpdateLayout itself.
 */
#include "engine/ui/HorizontalLayout.h"

#include "engine/ui/UiTestScene.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

// A bar of three 260-wide buttons in a 1000-wide row, as the booster bar lays them out.
struct RowFixture : ::testing::Test {
	testing::UiTestScene scene;
	RectTransform* row = nullptr;
	HorizontalLayout* layout = nullptr;
	std::vector<RectTransform*> items;

	void SetUp() override
	{
		Canvas& canvas = scene.AddCanvas("Canvas");
		row = &scene.AddElement("Row", canvas, {1000, 200});
		layout = &row->gameObject().AddComponent<HorizontalLayout>();
		layout->SetSpacing(20);
		for (const char* name : {"A", "B", "C"})
			items.push_back(&scene.AddElement(name, *row, {260, 100}));
	}

	// Hidden items keep their slot in the result, so index 2 is still C while B is inactive.
	std::vector<float> Lefts()
	{
		scene.ui().UpdateLayout();
		std::vector<float> lefts;
		for (RectTransform* item : items)
			lefts.push_back(item->screenRect().x);
		return lefts;
	}
};

TEST_F(RowFixture, CentresTheRowOfActiveChildren)
{
	// Row spans 40..1040; content is 3 * 260 + 2 * 20 = 820 wide, so it starts at 130.
	EXPECT_EQ(Lefts(), (std::vector<float>{130, 410, 690}));
	EXPECT_FLOAT_EQ(items[0]->screenRect().y, 910);

	// Two buttons remain, 260 + 20 + 260 = 540 wide: A starts at 40 + (1000 - 540) / 2 = 270 and C
	// at 270 + 280 = 550.
	items[1]->gameObject().SetActive(false);
	const std::vector<float> lefts = Lefts();
	EXPECT_FLOAT_EQ(lefts[0], 270);
	EXPECT_FLOAT_EQ(lefts[2], 550);
}

TEST_F(RowFixture, MakesRoomForAWidenedChild)
{
	// With B alone no spacing counts: 40 + (1000 - 940) / 2 = 70.
	items[0]->gameObject().SetActive(false);
	items[2]->gameObject().SetActive(false);
	items[1]->SetWidth(940);
	scene.ui().UpdateLayout();
	EXPECT_FLOAT_EQ(items[1]->screenRect().x, 70);
	EXPECT_FLOAT_EQ(items[1]->screenRect().width, 940);
	EXPECT_FLOAT_EQ(items[1]->screenRect().height, 100);

	items[0]->gameObject().SetActive(true);
	items[1]->SetWidth(400);
	// 260 + 20 + 400 = 680 wide, starting at 40 + (1000 - 680) / 2 = 200.
	const std::vector<float> lefts = Lefts();
	EXPECT_FLOAT_EQ(lefts[0], 200);
	EXPECT_FLOAT_EQ(lefts[1], 480);
}

TEST_F(RowFixture, AlignsInsideThePadding)
{
	struct Case {
		Alignment alignment;
		float firstLeft;
		float bottom;
	};
	// Inner area: x 40 + 30 .. 1040 - 10, y 860 + 5 .. 1060 - 15.
	const Case cases[] = {
		{Alignment::UpperLeft, 70, 945},
		{Alignment::MiddleCenter, 70 + (960 - 820) * 0.5F, 865 + 40},
		{Alignment::LowerRight, 70 + 960 - 820, 865},
	};
	// The order is left, right, top, bottom. That leaves 960 by 180 inside, so a centred button
	// sits (180 - 100) / 2 = 40 above the inner bottom.
	layout->SetPadding({30, 10, 15, 5});
	for (const Case& c : cases) {
		SCOPED_TRACE(static_cast<int>(c.alignment));
		layout->SetChildAlignment(c.alignment);
		EXPECT_FLOAT_EQ(Lefts()[0], c.firstLeft);
		EXPECT_FLOAT_EQ(items[0]->screenRect().y, c.bottom);
	}
}

TEST_F(RowFixture, ChildrenStayWhereTheyAreWhenTheLayoutIsDisabled)
{
	// Disabled before the first pass, so the buttons keep their own place at the row's centre: 540
	// - 130 = 410.
	layout->SetEnabled(false);
	EXPECT_EQ(Lefts(), (std::vector<float>{410, 410, 410}));
}

}
}
