#pragma once
#include "engine/Math.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

/// An RGBA8 image, rows from the top. Textures are shared through std::shared_ptr; each has a unique id
/// that the renderer caches GPU copies by, so a texture never changes after it is made.
class Texture final {
public:
	Texture(int width, int height, std::vector<std::uint8_t> rgba, bool smooth = true);

	/// Decodes a PNG file; logs an error naming the file and returns null when it cannot be read.
	[[nodiscard]] static std::shared_ptr<Texture> LoadPng(const std::string& path);
	/// Writes the texture as a PNG file; logs an error naming the file and returns false when it cannot.
	bool SavePng(const std::string& path) const;
	/// Paints a texture procedurally: `paint` receives the centre of each pixel in 0..1 (u right, v down).
	[[nodiscard]] static std::shared_ptr<Texture> Generate(
		int width, int height, const std::function<Color(float u, float v)>& paint, bool smooth = true);
	[[nodiscard]] static std::shared_ptr<Texture> Solid(const Color& color);
	/// A checkerboard of `cells` x `cells` squares, starting with `a` in the top-left corner.
	[[nodiscard]] static std::shared_ptr<Texture> Checker(int size, int cells, const Color& a, const Color& b);

	[[nodiscard]] int width() const { return _width; }
	[[nodiscard]] int height() const { return _height; }
	[[nodiscard]] const std::vector<std::uint8_t>& pixels() const { return _rgba; }
	/// Linear filtering when true, nearest-pixel when false (crisp pixel art and icons).
	[[nodiscard]] bool smooth() const { return _smooth; }
	[[nodiscard]] std::uint64_t id() const { return _id; }
	/// True when every pixel is fully opaque, so meshes drawn with it need no blending.
	[[nodiscard]] bool opaque() const { return _opaque; }
	/// The colour at pixel (x, y), x from the left and y from the top; asserts the pixel is inside.
	[[nodiscard]] Color PixelAt(int x, int y) const;

private:
	int _width;
	int _height;
	std::vector<std::uint8_t> _rgba;
	bool _smooth;
	std::uint64_t _id;
	bool _opaque = true;
};

}
