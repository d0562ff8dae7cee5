#pragma once
#include <GLES3/gl3.h>

#include <array>
#include <string>
#include <vector>

namespace engine::sdl {

/// One glyph's quad relative to the pen on the baseline (pixels at the atlas size, y up) and its
/// place in the atlas (0..1, v down).
struct GlyphQuad {
	float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
	float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
	float advance = 0;
};

/// The Latin-1 glyphs of a TrueType font baked into one single-channel texture at a fixed pixel size;
/// text of any size scales the quads.
class FontAtlas final {
public:
	/// The first font file of the game's list that exists: DejaVu Sans Bold, then DejaVu Sans.
	[[nodiscard]] static std::string FindFontFile();

	FontAtlas() = default;
	~FontAtlas();
	FontAtlas(const FontAtlas&) = delete;
	FontAtlas& operator=(const FontAtlas&) = delete;

	/// Reads and bakes the font; logs an error naming the file and returns false when it cannot.
	bool Load(const std::string& path);
	[[nodiscard]] bool loaded() const { return _texture != 0; }
	[[nodiscard]] GLuint texture() const { return _texture; }
	/// The pixel height the glyphs were baked at.
	[[nodiscard]] float bakedSize() const { return BakedSize; }
	[[nodiscard]] float ascent() const { return _ascent; }
	[[nodiscard]] float descent() const { return _descent; }
	/// The glyph of a code point; '?' for any the atlas lacks.
	[[nodiscard]] const GlyphQuad& Glyph(char32_t codePoint) const;
	/// Width in baked pixels of a run of code points.
	[[nodiscard]] float Measure(const std::u32string& text) const;

private:
	static constexpr float BakedSize = 48.0F;
	static constexpr int AtlasSize = 1024;
	static constexpr char32_t FirstGlyph = 32;
	static constexpr int GlyphCount = 224;

	std::array<GlyphQuad, GlyphCount> _glyphs{};
	float _ascent = 0.0F;
	float _descent = 0.0F;
	GLuint _texture = 0;
};

/// Decodes UTF-8; malformed bytes become U+FFFD.
[[nodiscard]] std::u32string DecodeUtf8(const std::string& text);

}
