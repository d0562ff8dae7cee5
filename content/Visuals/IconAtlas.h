#pragma once
#include <string>
#include <vector>

namespace engine {
class SpriteLibrary;
}

namespace Kestrane::Content::Visuals {

/// One vector picture of the game: its sprite name is its path under the sprites folder without ".svg"
/// ("Icons/Star" is sprites/Icons/Star.svg), so a designer adds a picture by adding a file.
struct IconFile {
	std::string name;
	std::string path;
};

/// The sprites folder of an assets folder.
[[nodiscard]] std::string SpritesDir(const std::string& assetsDir);
/// Every SVG file under `spritesDir`, sorted by name; an error naming the folder when it is missing.
[[nodiscard]] std::vector<IconFile> ListIconFiles(const std::string& spritesDir);
/// The nine-slice border a picture declares on its svg element as data-slice="left bottom right top" (in its
/// own units), for panels and buttons whose corners keep their size; zeros when it declares none.
struct IconSlice {
	float left = 0.0F;
	float bottom = 0.0F;
	float right = 0.0F;
	float top = 0.0F;
};
[[nodiscard]] IconSlice SliceOf(const IconFile& icon);

/// The size in pixels a picture is drawn at: its own size (canvas units at the 1080 x 1920 reference)
/// times `pixelsPerUnit`, at least one pixel; zero when the file cannot be read.
struct IconPixels {
	int width = 0;
	int height = 0;
};
[[nodiscard]] IconPixels PixelSizeOf(const IconFile& icon, float pixelsPerUnit);

/// Adds every picture under `spritesDir` to the library as one atlas, drawn for the library's pixel scale
/// (again when the window's scale changes). Pictures that cannot be read are left out with an error each.
void AddIconAtlas(engine::SpriteLibrary& sprites, const std::string& spritesDir);

}
