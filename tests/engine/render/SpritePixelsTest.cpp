#include "engine/render/SpritePixels.h"

#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/Texture.h"

#include <gtest/gtest.h>

namespace {

using engine::Color;
using engine::SpriteImage;
using engine::SpritePixels;
using engine::Texture;

// A picture `width` x `height` of see-through pixels with a white block from (left, top) to (right, bottom)
// inclusive, x from the left and y from the top.
std::shared_ptr<Texture> Block(int width, int height, int left, int top, int right, int bottom)
{
	std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width * height) * 4U, 0);
	for (int y = top; y <= bottom; ++y)
		for (int x = left; x <= right; ++x)
			for (int channel = 0; channel < 4; ++channel)
				rgba[static_cast<std::size_t>((y * width + x) * 4 + channel)] = 255;
	return std::make_shared<Texture>(width, height, std::move(rgba));
}

TEST(SpritePixels, TheVisibleRectangleHoldsEveryPixelThatShows)
{
	struct Case {
		const char* what;
		int left, top, right, bottom;
	};
	for (const Case& c : {Case{"one pixel in the middle", 7, 3, 7, 3}, Case{"a block off the corner", 2, 1, 5, 8},
			 Case{"touching every edge", 0, 0, 15, 9}, Case{"the bottom-right pixel", 15, 9, 15, 9}}) {
		SCOPED_TRACE(c.what);
		const SpritePixels pixels = SpritePixels::Of(SpriteImage{Block(16, 10, c.left, c.top, c.right, c.bottom)});
		ASSERT_FALSE(pixels.empty());
		EXPECT_EQ(c.left, pixels.visibleX);
		EXPECT_EQ(c.top, pixels.visibleY);
		EXPECT_EQ(c.right - c.left + 1, pixels.visibleWidth);
		EXPECT_EQ(c.bottom - c.top + 1, pixels.visibleHeight);
	}
}

TEST(SpritePixels, AFaintPixelShowsAndAClearPictureShowsNothing)
{
	std::vector<std::uint8_t> rgba(8 * 8 * 4, 0);
	EXPECT_TRUE(SpritePixels::Of(SpriteImage{std::make_shared<Texture>(8, 8, rgba)}).empty());
	// Alpha 1 of 255 still blends in.
	rgba[(5 * 8 + 6) * 4 + 3] = 1;
	const SpritePixels faint = SpritePixels::Of(SpriteImage{std::make_shared<Texture>(8, 8, rgba)});
	ASSERT_FALSE(faint.empty());
	EXPECT_EQ(6, faint.visibleX);
	EXPECT_EQ(5, faint.visibleY);
	EXPECT_EQ(1, faint.visibleWidth);
}

TEST(SpritePixels, OnlyThePicturesOwnRegionOfAnAtlasIsRead)
{
	engine::SpriteLibrary library;
	const auto atlas = engine::SpriteAtlas::PackInto(library,
		{{"Wide", Block(40, 30, 0, 0, 39, 29)}, {"Dot", Block(12, 12, 4, 5, 6, 6)}, {"Clear", Block(10, 10, 1, 1, 0, 0)}});
	ASSERT_NE(nullptr, atlas);
	const SpritePixels dot = SpritePixels::Of(*library.TryGet("Dot"));
	EXPECT_EQ(4, dot.visibleX);
	EXPECT_EQ(5, dot.visibleY);
	EXPECT_EQ(3, dot.visibleWidth);
	EXPECT_EQ(2, dot.visibleHeight);
	EXPECT_TRUE(SpritePixels::Of(*library.TryGet("Clear")).empty());
	const SpritePixels wide = SpritePixels::Of(*library.TryGet("Wide"));
	EXPECT_EQ(0, wide.visibleX);
	EXPECT_EQ(40, wide.visibleWidth);
	EXPECT_EQ(30, wide.visibleHeight);
}

// A 20 x 20 panel with a 6 px border all round: a see-through rim, a dark frame and a solid middle.
std::vector<std::uint8_t> Panel()
{
	std::vector<std::uint8_t> rgba(20 * 20 * 4, 0);
	for (int y = 1; y < 19; ++y)
		for (int x = 1; x < 19; ++x) {
			std::uint8_t* pixel = &rgba[static_cast<std::size_t>((y * 20 + x) * 4)];
			const bool frame = x < 3 || y < 3 || x > 16 || y > 16;
			pixel[0] = frame ? 60 : 200;
			pixel[1] = frame ? 40 : 180;
			pixel[2] = frame ? 20 : 100;
			pixel[3] = 255;
		}
	return rgba;
}

TEST(SpritePixels, ASolidMiddleAndTheRingAroundItGiveTheMiddlesColour)
{
	SpriteImage image{std::make_shared<Texture>(20, 20, Panel()), 6, 6, 6, 6};
	const SpritePixels pixels = SpritePixels::Of(image);
	ASSERT_TRUE(pixels.middleColor.has_value());
	EXPECT_FLOAT_EQ(200.0F / 255.0F, pixels.middleColor->r);
	EXPECT_FLOAT_EQ(180.0F / 255.0F, pixels.middleColor->g);
	EXPECT_FLOAT_EQ(100.0F / 255.0F, pixels.middleColor->b);
	EXPECT_FLOAT_EQ(1.0F, pixels.middleColor->a);
	// Fractional borders: the ring is the pixels that sampling at the middle's edges reaches.
	image.borderLeft = 4.5F;
	image.borderTop = 4.2F;
	EXPECT_TRUE(SpritePixels::Of(image).middleColor.has_value());
	// A middle starting at 3.5 has the frame's column 2 in its ring.
	image.borderLeft = 3.5F;
	EXPECT_FALSE(SpritePixels::Of(image).middleColor.has_value());
	// Without a border there is no middle to speak of.
	EXPECT_FALSE(SpritePixels::Of(SpriteImage{std::make_shared<Texture>(20, 20, Panel())}).middleColor.has_value());
}

TEST(SpritePixels, AnyOtherPixelInTheMiddleOrItsRingLeavesItWithoutAColour)
{
	// Picture pixels from the top; the middle runs from 6 to 13 and its ring from 5 to 14.
	struct Case {
		const char* what;
		int x, y;
		std::uint8_t channel;
		std::uint8_t value;
	};
	for (const Case& c : {Case{"a middle pixel of another colour", 9, 10, 0, 201},
			 Case{"a middle pixel half see-through", 13, 13, 3, 128}, Case{"the ring's left column", 5, 9, 1, 0},
			 Case{"the ring's bottom row", 9, 14, 2, 7}, Case{"the ring's top-right corner", 14, 5, 0, 0}}) {
		SCOPED_TRACE(c.what);
		std::vector<std::uint8_t> rgba = Panel();
		rgba[static_cast<std::size_t>((c.y * 20 + c.x) * 4 + c.channel)] = c.value;
		EXPECT_FALSE(SpritePixels::Of(SpriteImage{std::make_shared<Texture>(20, 20, rgba), 6, 6, 6, 6}).middleColor.has_value());
	}
	// Just outside the ring, the frame may be anything.
	std::vector<std::uint8_t> rgba = Panel();
	rgba[static_cast<std::size_t>((4 * 20 + 4) * 4)] = 255;
	EXPECT_TRUE(SpritePixels::Of(SpriteImage{std::make_shared<Texture>(20, 20, rgba), 6, 6, 6, 6}).middleColor.has_value());
}

TEST(SpritePixels, TheBuiltInPanelHasASolidWhiteMiddle)
{
	const engine::SpriteLibrary library;
	const SpriteImage* panel = library.TryGet(engine::SpriteLibrary::RoundedPanel);
	ASSERT_NE(nullptr, panel);
	const SpritePixels pixels = SpritePixels::Of(*panel);
	ASSERT_TRUE(pixels.middleColor.has_value());
	EXPECT_EQ(Color::White(), *pixels.middleColor);
}

}
