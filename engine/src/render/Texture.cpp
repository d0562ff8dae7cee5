/*
 * Builds RGBA textures, four bytes per pixel and row after row, from PNG files or from paint
 * functions. LoadPng and Generate fill a byte vector and move it into the constructor, which gives
 * the texture an id and checks its opacity; Solid and Checker are built on Generate. SavePng and
 * PixelAt read the stored bytes back. The stb implementations are compiled here with static
 * linkage, so they cannot clash with another copy in the program.
 */
#include "engine/render/Texture.h"

#include "engine/Log.h"

#include <algorithm>
#include <atomic>
#include <cassert>
#include <cmath>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb/stb_image.h>
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

namespace engine {

namespace {

std::uint64_t NextTextureId()
{
	// Atomic, so textures made on different threads still get different ids. The first id is 1.
	static std::atomic<std::uint64_t> counter{0};
	return ++counter;
}

// Clamps before scaling so that values outside 0 to 1 cannot wrap around in the byte; 0.5 becomes
// 127.5 and rounds to 128.
std::uint8_t ToByte(float channel) { return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0F, 1.0F) * 255.0F)); }

}

Texture::Texture(int width, int height, std::vector<std::uint8_t> rgba, bool smooth)
	: _width(width), _height(height), _rgba(std::move(rgba)), _smooth(smooth), _id(NextTextureId())
{
	// A precondition on the caller: the other methods index _rgba by width and height without
	// checking its size again.
	assert(width > 0 && height > 0 && _rgba.size() == static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4U &&
		"a texture needs width x height RGBA pixels");
	// Stops at the first alpha below 255, so only an opaque texture is scanned to the end.
	for (std::size_t alpha = 3; alpha < _rgba.size() && _opaque; alpha += 4)
		_opaque = _rgba[alpha] == 255;
}

bool Texture::SavePng(const std::string& path) const
{
	if (stbi_write_png(path.c_str(), _width, _height, 4, _rgba.data(), _width * 4) == 0) {
		Log::Error("Cannot write the image \"" + path + "\"");
		return false;
	}
	return true;
}

std::shared_ptr<Texture> Texture::LoadPng(const std::string& path)
{
	int width = 0;
	int height = 0;
	int channels = 0;
	// The last argument asks for four channels whatever the file holds; channels receives the
	// file's own count and is not needed afterwards.
	stbi_uc* data = stbi_load(path.c_str(), &width, &height, &channels, 4);
	if (data == nullptr) {
		Log::Error("Cannot read the image \"" + path + "\": " + stbi_failure_reason());
		return nullptr;
	}
	// The pixels are copied because stb allocated the buffer and must free it itself.
	std::vector<std::uint8_t> pixels(data, data + static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4U);
	stbi_image_free(data);
	return std::make_shared<Texture>(width, height, std::move(pixels));
}

std::shared_ptr<Texture> Texture::Generate(
	int width, int height, const std::function<Color(float u, float v)>& paint, bool smooth)
{
	std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4U);
	for (int y = 0; y < height; ++y)
		for (int x = 0; x < width; ++x) {
			// Painted at pixel centres: a width of 4 gives u = 0.125, 0.375, 0.625 and 0.875.
			const Color color = paint((static_cast<float>(x) + 0.5F) / static_cast<float>(width),
				(static_cast<float>(y) + 0.5F) / static_cast<float>(height));
			const std::size_t at =
				(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4U;
			pixels[at] = ToByte(color.r);
			pixels[at + 1] = ToByte(color.g);
			pixels[at + 2] = ToByte(color.b);
			pixels[at + 3] = ToByte(color.a);
		}
	return std::make_shared<Texture>(width, height, std::move(pixels), smooth);
}

std::shared_ptr<Texture> Texture::Solid(const Color& color)
{
	return Generate(
		1, 1, [&](float, float) { return color; }, false);
}

std::shared_ptr<Texture> Texture::Checker(int size, int cells, const Color& a, const Color& b)
{
	return Generate(
		size, size,
		[&](float u, float v) {
			// With 2 cells, u = 0.375 falls in column 0 and u = 0.625 in column 1. Smoothing is
			// off for this texture, which keeps the cell edges hard.
			const int column = static_cast<int>(u * static_cast<float>(cells));
			const int row = static_cast<int>(v * static_cast<float>(cells));
			return (column + row) % 2 == 0 ? a : b;
		},
		false);
}

Color Texture::PixelAt(int x, int y) const
{
	assert(x >= 0 && y >= 0 && x < _width && y < _height && "PixelAt: the pixel must lie inside the texture");
	const std::size_t at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) + static_cast<std::size_t>(x)) * 4U;
	return Color{_rgba[at] / 255.0F, _rgba[at + 1] / 255.0F, _rgba[at + 2] / 255.0F, _rgba[at + 3] / 255.0F};
}

}
