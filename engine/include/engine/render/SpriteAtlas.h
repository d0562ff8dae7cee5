#pragma once
#include <memory>
#include <string>
#include <vector>

namespace engine {

class SpriteLibrary;
class Texture;

/// One picture to pack: its name in the library, its pixels and, for nine-slice drawing, its border in
/// pixels (left, bottom, right, top) and the pixels per canvas unit it was drawn for.
struct SpriteAtlasEntry {
	std::string name;
	std::shared_ptr<const Texture> picture;
	float borderLeft = 0.0F;
	float borderBottom = 0.0F;
	float borderRight = 0.0F;
	float borderTop = 0.0F;
	float pixelsPerUnit = 1.0F;
};

/// Packs many pictures into one texture, so the renderer draws them from a single texture binding.
class SpriteAtlas final {
public:
	/// Packs the pictures in rows (tallest first, a transparent gutter around each so smooth sampling never
	/// bleeds a neighbour in) into a texture at most `maxWidth` wide, and registers each under its name with
	/// its region. Entries without a picture are skipped. Returns the atlas texture (null when empty).
	static std::shared_ptr<const Texture> PackInto(SpriteLibrary& library, const std::vector<SpriteAtlasEntry>& entries,
		int maxWidth = 2048);

	/// Transparent pixels around each picture.
	static constexpr int Gutter = 2;
};

}
