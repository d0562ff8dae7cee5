#pragma once
#include "engine/Math.h"

#include <optional>

namespace engine {

struct SpriteImage;

/// What a picture's pixels let the interface renderer leave out: the see-through margin around what shows,
/// and, for a nine-sliced picture, a middle of one solid colour that needs no texture to draw.
/// Texture pixels are read once per picture; a texture never changes after it is made, so the result holds
/// for as long as the texture lives.
struct SpritePixels {
	/// The smallest rectangle holding every pixel that is not fully transparent, in pixels from the top-left
	/// corner of the picture's region; zero width when nothing shows.
	int visibleX = 0;
	int visibleY = 0;
	int visibleWidth = 0;
	int visibleHeight = 0;
	/// The colour of every pixel of the nine-slice middle and of the ring of pixels around it (which smooth
	/// sampling reaches at the middle's edges); empty when they differ or the picture has no border.
	std::optional<Color> middleColor;

	[[nodiscard]] bool empty() const { return visibleWidth <= 0 || visibleHeight <= 0; }

	/// Reads the picture's region of its texture; a picture without a texture is a plain rectangle (all of it
	/// shows, in white).
	[[nodiscard]] static SpritePixels Of(const SpriteImage& image);
};

}
