/*
 * Packs generated pictures into one atlas and looks them up by name, then checks when a sprite
 * library draws its pictures. Packing registers each picture in the library as a region of the
 * shared texture, so the tests read pixels through the region's offset. Drawing is lazy: a source
 * runs at a lookup, not when it is added.
 */
#include "engine/render/SpriteAtlas.h"

#include "engine/render/SpriteLibrary.h"
#include "engine/render/Texture.h"

#include <gtest/gtest.h>

#include <set>
#include <tuple>

namespace {

using engine::Color;

TEST(SpriteAtlas, EveryPictureKeepsItsPixelsInItsOwnRegion)
{
	engine::SpriteLibrary library;
	const std::vector<engine::SpriteAtlasEntry> entries{{"Red", engine::Texture::Generate(30, 20, [](float, float) { return Color{1, 0, 0, 1}; })},
		{"Green", engine::Texture::Generate(50, 50, [](float, float) { return Color{0, 1, 0, 1}; })},
		{"Blue", engine::Texture::Generate(40, 10, [](float, float) { return Color{0, 0, 1, 1}; })},
		{"Missing", nullptr}};
	// Narrow enough that the pictures need more than one row.
	const auto atlas = engine::SpriteAtlas::PackInto(library, entries, 96);
	ASSERT_NE(nullptr, atlas);
	// Side by side the pictures would need 30 + 50 + 40 = 120 pixels even without gutters, so the
	// width limit forces a second row.
	EXPECT_LE(atlas->width(), 96);
	// An entry without a texture is left out, and the rest are still packed.
	EXPECT_EQ(nullptr, library.TryGet("Missing"));

	std::set<std::tuple<int, int>> corners;
	for (const auto& [name, colour, width, height] : {std::tuple{"Red", Color{1, 0, 0, 1}, 30, 20},
			 std::tuple{"Green", Color{0, 1, 0, 1}, 50, 50}, std::tuple{"Blue", Color{0, 0, 1, 1}, 40, 10}}) {
		SCOPED_TRACE(name);
		const engine::SpriteImage* image = library.TryGet(name);
		ASSERT_NE(nullptr, image);
		// All three share the atlas texture, so the sizes below must come from the region and not
		// from the texture.
		EXPECT_EQ(atlas, image->texture);
		EXPECT_EQ(width, image->width());
		EXPECT_EQ(height, image->height());
		corners.insert({image->regionX, image->regionY});
		// The first and last pixels are enough to catch a region that is shifted or cut short.
		for (const auto& [x, y] : {std::pair{0, 0}, std::pair{width - 1, height - 1}}) {
			const Color pixel = atlas->PixelAt(image->regionX + x, image->regionY + y);
			EXPECT_EQ(colour.r, pixel.r);
			EXPECT_EQ(colour.g, pixel.g);
			EXPECT_EQ(colour.b, pixel.b);
		}
		// The gutter around the region stays transparent, so smooth sampling brings in no neighbour.
		EXPECT_EQ(0.0F, atlas->PixelAt(image->regionX - 1, image->regionY).a);
		EXPECT_EQ(0.0F, atlas->PixelAt(image->regionX + width, image->regionY + height - 1).a);
	}
	// Three different corners in the set mean that no two pictures were given the same place.
	EXPECT_EQ(3U, corners.size());
}

TEST(SpriteLibrary, SourcesDrawOnFirstLookupAndAgainForANewPixelScale)
{
	engine::SpriteLibrary library;
	std::vector<float> drawnFor;
	library.AddSource([&drawnFor](engine::SpriteLibrary& sprites, float scale) {
		drawnFor.push_back(scale);
		const int size = static_cast<int>(100 * scale);
		sprites.Add("Icon", engine::SpriteImage{engine::Texture::Generate(size, size, [](float, float) { return Color::White(); })});
	});
	EXPECT_TRUE(drawnFor.empty());
	ASSERT_NE(nullptr, library.TryGet("Icon"));
	// The second lookup uses the picture already drawn; another drawing would show up in drawnFor.
	EXPECT_EQ(100, library.TryGet("Icon")->width());
	// A change as small as 1.00 to 1.02 does not redraw, even though a lookup follows. Going to
	// 0.5 does, and gives 100 x 0.5 = 50 pixels.
	library.SetPixelScale(1.02F);
	EXPECT_EQ(nullptr, library.TryGet("Nothing"));
	library.SetPixelScale(0.5F);
	EXPECT_EQ(50, library.TryGet("Icon")->width());
	EXPECT_EQ((std::vector<float>{1.0F, 0.5F}), drawnFor);
}

}
