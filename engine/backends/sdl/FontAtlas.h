#pragma once
#include "engine/ui/Text.h"

#include <GLES3/gl3.h>

#include <array>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine::sdl {

/// One glyph's quad relative to the pen on the baseline (pixels at the atlas size, y up) and its
/// place in the atlas (0..1, v down).
struct GlyphQuad {
	float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
	float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
	float advance = 0;
};

/// The font files of the two faces.
struct FontFiles {
	std::string display;
	std::string body;
};

/// The glyphs of the game's two TrueType faces baked into one single-channel texture at a fixed pixel size
/// (text of any size scales the quads): Latin-1, Latin Extended-A, General Punctuation and the currency signs.
/// A face lacking a glyph borrows the other face's; a code point neither has is drawn as a hollow box, with
/// one warning naming it.
class FontAtlas final {
public:
	/// The display face is the first of the rounded faces that exists, else the body face; the body face is
	/// DejaVu Sans Bold, else DejaVu Sans.
	[[nodiscard]] static FontFiles FindFontFiles();

	FontAtlas() = default;
	~FontAtlas();
	FontAtlas(const FontAtlas&) = delete;
	FontAtlas& operator=(const FontAtlas&) = delete;

	/// Reads and bakes the faces; logs an error naming the file and returns false when the body face cannot
	/// be read (a missing display face falls back to the body face with a warning).
	bool Load(const FontFiles& files);
	[[nodiscard]] bool loaded() const { return _texture != 0; }
	[[nodiscard]] GLuint texture() const { return _texture; }
	/// The pixel height the glyphs were baked at.
	[[nodiscard]] float bakedSize() const { return BakedSize; }
	[[nodiscard]] float ascent(FontFace face) const { return _faces[Index(face)].ascent; }
	[[nodiscard]] float descent(FontFace face) const { return _faces[Index(face)].descent; }
	/// The glyph of a code point in a face, the other face's when it lacks it, else the box.
	[[nodiscard]] const GlyphQuad& Glyph(FontFace face, char32_t codePoint) const;
	/// Width in baked pixels of one code point.
	[[nodiscard]] float Advance(FontFace face, char32_t codePoint) const { return Glyph(face, codePoint).advance; }

private:
	struct Face {
		std::unordered_map<char32_t, GlyphQuad> glyphs;
		float ascent = 0.0F;
		float descent = 0.0F;
	};
	static constexpr std::size_t Index(FontFace face) { return face == FontFace::Display ? 1 : 0; }

	static constexpr float BakedSize = 48.0F;
	static constexpr int AtlasSize = 2048;

	std::array<Face, 2> _faces;
	GlyphQuad _box;
	mutable std::set<char32_t> _reportedMissing;
	GLuint _texture = 0;
};

}
