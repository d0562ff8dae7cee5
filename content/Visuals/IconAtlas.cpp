/*
 * Turns a folder of SVG files into atlas sprites. AddIconAtlas registers a callback that lists the
 * files, sizes each for the given scale, reads its slice border, rasterises it and packs the
 * results together. The listing and sizing functions also work on their own.
 */
#include "content/Visuals/IconAtlas.h"

#include "engine/Log.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/Texture.h"
#include "engine/render/VectorImage.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>

namespace Kestrane::Content::Visuals {

std::string SpritesDir(const std::string& assetsDir) { return (std::filesystem::path(assetsDir) / "sprites").string(); }

std::vector<IconFile> ListIconFiles(const std::string& spritesDir)
{
	std::vector<IconFile> icons;
	std::error_code failure;
	// The error-code overload makes an unreadable path count as missing instead of throwing.
	if (!std::filesystem::is_directory(spritesDir, failure)) {
		engine::Log::Error("The sprites folder \"" + spritesDir + "\" is missing; the game's pictures are drawn as plain shapes");
		return icons;
	}
	for (const auto& entry : std::filesystem::recursive_directory_iterator(spritesDir, failure)) {
		if (!entry.is_regular_file() || entry.path().extension() != ".svg")
			continue;
		// generic_string uses forward slashes on each platform, so the names match those in code.
		std::filesystem::path name = std::filesystem::relative(entry.path(), spritesDir);
		name.replace_extension();
		icons.push_back({name.generic_string(), entry.path().string()});
	}
	// Directory order is unspecified; sorting makes the result repeatable.
	std::sort(icons.begin(), icons.end(), [](const IconFile& a, const IconFile& b) { return a.name < b.name; });
	return icons;
}

IconPixels PixelSizeOf(const IconFile& icon, float pixelsPerUnit)
{
	const auto size = engine::VectorImage::Size(icon.path);
	if (!size)
		return {};
	// At least 1, so a zero width can only mean an unreadable file.
	const auto pixels = [pixelsPerUnit](float units) { return std::max(1, static_cast<int>(std::lround(units * pixelsPerUnit))); };
	return {pixels(size->x), pixels(size->y)};
}

IconSlice SliceOf(const IconFile& icon)
{
	std::ifstream file(icon.path);
	const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
	// Takes four unsigned numbers in double quotes; text that doesn't match, such as a negative
	// border, yields zeros.
	static const std::regex Slice(R"(data-slice\s*=\s*"\s*([0-9.]+)\s+([0-9.]+)\s+([0-9.]+)\s+([0-9.]+)\s*")");
	std::smatch match;
	if (!std::regex_search(text, match, Slice))
		return {};
	return {std::stof(match[1]), std::stof(match[2]), std::stof(match[3]), std::stof(match[4])};
}

void AddIconAtlas(engine::SpriteLibrary& sprites, const std::string& spritesDir)
{
	// The folder name is captured by copy because the callback can outlive the argument. Each run
	// lists the folder anew.
	sprites.AddSource([spritesDir](engine::SpriteLibrary& library, float pixelsPerUnit) {
		std::vector<engine::SpriteAtlasEntry> entries;
		for (const IconFile& icon : ListIconFiles(spritesDir)) {
			const IconPixels pixels = PixelSizeOf(icon, pixelsPerUnit);
			if (pixels.width == 0)
				continue;
			const IconSlice slice = SliceOf(icon);
			// Borders are scaled like the picture: 24 units at 1.5 pixels per unit become 36.
			entries.push_back({icon.name, engine::VectorImage::Rasterise(icon.path, pixels.width, pixels.height),
				slice.left * pixelsPerUnit, slice.bottom * pixelsPerUnit, slice.right * pixelsPerUnit, slice.top * pixelsPerUnit,
				pixelsPerUnit});
		}
		engine::SpriteAtlas::PackInto(library, entries);
	});
}

}
