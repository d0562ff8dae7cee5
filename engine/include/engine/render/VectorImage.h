#pragma once
#include "engine/Math.h"

#include <memory>
#include <optional>
#include <string>

namespace engine {

class Texture;

/// Pictures drawn as vector files (SVG), turned into pixels at the size they are shown at.
class VectorImage final {
public:
	/// The drawing's own size (its width and height attributes, or its view box), in its units; empty and an
	/// error naming the file when it cannot be read.
	[[nodiscard]] static std::optional<Vector2> Size(const std::string& path);
	/// Rasterises the file into a texture of exactly `width` x `height` pixels, the drawing scaled to fill it
	/// (keeping its aspect, centred); null and an error naming the file when it cannot be read.
	[[nodiscard]] static std::shared_ptr<Texture> Rasterise(const std::string& path, int width, int height);
	/// Rasterises SVG text held in memory (labels, generated sheets); `what` names it in errors.
	[[nodiscard]] static std::shared_ptr<Texture> RasteriseText(const std::string& svg, int width, int height,
		const std::string& what);
};

}
