/*
 * Draws the sprites folder as a grid in one RGBA buffer and saves it as a PNG. WriteIconSheet
 * lists the pictures, sizes the buffer from their count, then for each cell paints a backdrop and
 * pastes the fitted picture and its label over it. The backdrop has to come first, because Paste
 * blends with what is already there.
 */
#include "content/Visuals/IconSheet.h"

#include "content/Visuals/IconAtlas.h"

#include "engine/Log.h"
#include "engine/render/Texture.h"
#include "engine/render/VectorImage.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

namespace Kestrane::Content::Visuals {

namespace {

constexpr int Cell = 200;
// Smaller than the cell, which leaves a margin of at least 20 pixels around a picture.
constexpr int Picture = 160;
constexpr int LabelHeight = 36;
constexpr int Columns = 8;

std::string Escaped(const std::string& text)
{
	std::string result;
	// Works character by character, so the ampersands it adds are not escaped again.
	for (char c : text)
		result += c == '&' ? std::string("&amp;") : c == '<' ? std::string("&lt;") : c == '>' ? std::string("&gt;") : std::string(1, c);
	return result;
}

// The name under a picture, drawn by the same vector renderer as the pictures.
std::shared_ptr<engine::Texture> Label(const std::string& name)
{
	const std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(Cell) + "\" height=\"" +
		std::to_string(LabelHeight) + "\"><text x=\"" + std::to_string(Cell / 2) +
		"\" y=\"24\" text-anchor=\"middle\" font-family=\"DejaVu Sans\" font-size=\"13\" fill=\"#3A2A22\">" + Escaped(name) +
		"</text></svg>";
	return engine::VectorImage::RasteriseText(svg, Cell, LabelHeight, "label " + name);
}

// Pastes `picture` with alpha over `sheet` at (x, y), pixels from the top-left corner.
void Paste(std::vector<std::uint8_t>& sheet, int sheetWidth, const engine::Texture& picture, int x, int y)
{
	// Nothing is clipped here: the caller must keep the picture wholly inside the sheet, or the
	// writes run past the row or the buffer.
	for (int row = 0; row < picture.height(); ++row)
		for (int column = 0; column < picture.width(); ++column) {
			const std::uint8_t* from = &picture.pixels()[(static_cast<std::size_t>(row) * static_cast<std::size_t>(picture.width()) +
				static_cast<std::size_t>(column)) * 4U];
			std::uint8_t* to = &sheet[(static_cast<std::size_t>(y + row) * static_cast<std::size_t>(sheetWidth) +
				static_cast<std::size_t>(x + column)) * 4U];
			// Only colour is blended and the sheet's own alpha stays 255. Black at alpha 128 over
			// 242 gives 242 * 127 / 255 = 120.
			const int alpha = from[3];
			for (int channel = 0; channel < 3; ++channel)
				to[channel] = static_cast<std::uint8_t>((from[channel] * alpha + to[channel] * (255 - alpha)) / 255);
		}
}

}

bool WriteIconSheet(const std::string& spritesDir, const std::string& pngPath)
{
	const std::vector<IconFile> icons = ListIconFiles(spritesDir);
	if (icons.empty()) {
		engine::Log::Error("No pictures under \"" + spritesDir + "\" for the icon sheet");
		return false;
	}
	// Rounds up so a part-filled row counts: 21 pictures need 3 rows.
	const int rows = (static_cast<int>(icons.size()) + Columns - 1) / Columns;
	const int width = Columns * Cell;
	const int height = rows * (Cell + LabelHeight);
	// Starts as opaque white, which remains behind the labels.
	std::vector<std::uint8_t> sheet(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4U, 255);
	for (std::size_t i = 0; i < icons.size(); ++i) {
		// Picture 10 lands in column 2, row 1, at x = 400, y = 236.
		const int x = static_cast<int>(i % Columns) * Cell;
		const int y = static_cast<int>(i / Columns) * (Cell + LabelHeight);
		// A checked backdrop shows where a picture is transparent.
		for (int row = 0; row < Cell; ++row)
			for (int column = 0; column < Cell; ++column) {
				const bool dark = ((row / 16) + (column / 16)) % 2 == 0;
				std::uint8_t* to = &sheet[(static_cast<std::size_t>(y + row) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x + column)) * 4U];
				to[0] = to[1] = to[2] = dark ? 226 : 242;
			}
		// An unreadable picture leaves its cell with just the backdrop, and the others keep their
		// places.
		const IconPixels own = PixelSizeOf(icons[i], 1.0F);
		if (own.width == 0)
			continue;
		// The smaller ratio fits both sides and keeps the proportions: 320 x 160 becomes 160 x 80,
		// and a 40 x 40 picture is enlarged to 160 x 160.
		const float fit = std::min(static_cast<float>(Picture) / static_cast<float>(own.width),
			static_cast<float>(Picture) / static_cast<float>(own.height));
		const int w = std::max(1, static_cast<int>(std::lround(static_cast<float>(own.width) * fit)));
		const int h = std::max(1, static_cast<int>(std::lround(static_cast<float>(own.height) * fit)));
		if (const auto picture = engine::VectorImage::Rasterise(icons[i].path, w, h))
			Paste(sheet, width, *picture, x + (Cell - w) / 2, y + (Cell - h) / 2);
		if (const auto label = Label(icons[i].name))
			Paste(sheet, width, *label, x, y + Cell);
	}
	// The buffer is moved into the texture, so it must not be used after this.
	const bool written = engine::Texture(width, height, std::move(sheet)).SavePng(pngPath);
	if (written)
		engine::Log::Info("Icon sheet of " + std::to_string(icons.size()) + " pictures written to \"" + pngPath + "\"");
	return written;
}

}
