/*
 * Measures what a sprite really shows: the box around its pixels with non-zero alpha and, for a
 * sprite with borders, the colour of its middle if that is uniform. The work goes in stages, and
 * each early return leaves the later fields of the result at their defaults.
 */
#include "engine/render/SpritePixels.h"

#include "engine/render/SpriteLibrary.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

namespace {

// The pixel columns (or rows) of the middle with one more on each side, clamped to the picture.
struct Span {
	int first = 0;
	int last = -1;
};

Span MiddleSpan(int size, float low, float high)
{
	// For size 64 with borders of 24 the middle is 24 to 39, and this gives 23 to 40. The extra
	// pixel matters because smooth sampling at the edge of the middle blends in its neighbour. The
	// clamp needs size to be at least 1, which Of checks beforehand.
	const int first = static_cast<int>(std::floor(low)) - 1;
	const int last = static_cast<int>(std::ceil(static_cast<float>(size) - high));
	return {std::clamp(first, 0, size - 1), std::clamp(last, 0, size - 1)};
}

}

SpritePixels SpritePixels::Of(const SpriteImage& image)
{
	SpritePixels result;
	const int width = image.width();
	const int height = image.height();
	// A sprite without a texture is treated as one fully visible white pixel.
	if (!image.texture) {
		result.visibleWidth = 1;
		result.visibleHeight = 1;
		result.middleColor = Color::White();
		return result;
	}
	if (width <= 0 || height <= 0)
		return result;
	const Texture& texture = *image.texture;
	// The same test as in SpriteImage::width(), so origin and size agree on whether the region is
	// used.
	const int originX = image.regionWidth > 0 && image.regionHeight > 0 ? image.regionX : 0;
	const int originY = image.regionWidth > 0 && image.regionHeight > 0 ? image.regionY : 0;
	const auto pixel = [&](int x, int y) {
		return &texture.pixels()[(static_cast<std::size_t>(originY + y) * static_cast<std::size_t>(texture.width()) +
									 static_cast<std::size_t>(originX + x)) *
			4U];
	};

	// The bounds start inverted so the first visible pixel sets all four; right stays -1 when
	// there is none.
	int left = width;
	int right = -1;
	int top = height;
	int bottom = -1;
	for (int y = 0; y < height; ++y)
		for (int x = 0; x < width; ++x)
			if (pixel(x, y)[3] != 0) {
				left = std::min(left, x);
				right = std::max(right, x);
				top = std::min(top, y);
				bottom = std::max(bottom, y);
			}
	if (right < 0)
		return result;
	result.visibleX = left;
	result.visibleY = top;
	// Both ends are inclusive: columns 10 to 19 make a width of 10.
	result.visibleWidth = right - left + 1;
	result.visibleHeight = bottom - top + 1;

	if (image.borderLeft + image.borderRight + image.borderTop + image.borderBottom <= 0.0F)
		return result;
	// Rows run from the top in the texture, while the bottom border is at the bottom of the picture.
	const Span columns = MiddleSpan(width, image.borderLeft, image.borderRight);
	const Span rows = MiddleSpan(height, image.borderTop, image.borderBottom);
	if (columns.first > columns.last || rows.first > rows.last)
		return result;
	// Every pixel must match this one in all four bytes; a single difference leaves middleColor
	// unset.
	const std::uint8_t* first = pixel(columns.first, rows.first);
	for (int y = rows.first; y <= rows.last; ++y)
		for (int x = columns.first; x <= columns.last; ++x)
			if (!std::equal(first, first + 4, pixel(x, y)))
				return result;
	result.middleColor = Color{static_cast<float>(first[0]) / 255.0F, static_cast<float>(first[1]) / 255.0F,
		static_cast<float>(first[2]) / 255.0F, static_cast<float>(first[3]) / 255.0F};
	return result;
}

}
