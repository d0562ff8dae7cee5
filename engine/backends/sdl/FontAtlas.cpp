#include "FontAtlas.h"

#include "engine/Log.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#define STBTT_STATIC
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>
#pragma GCC diagnostic pop

namespace engine::sdl {

namespace {

const char* const FontCandidates[] = {
	"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
	"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
};

}

std::string FontAtlas::FindFontFile()
{
	for (const char* candidate : FontCandidates)
		if (std::filesystem::exists(candidate))
			return candidate;
	return {};
}

FontAtlas::~FontAtlas()
{
	if (_texture != 0)
		glDeleteTextures(1, &_texture);
}

bool FontAtlas::Load(const std::string& path)
{
	std::ifstream file(path, std::ios::binary);
	if (path.empty() || !file) {
		Log::Error("No font for text: install the DejaVu fonts (fonts-dejavu-core), which provide " +
			std::string(FontCandidates[0]));
		return false;
	}
	const std::vector<unsigned char> data{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
	stbtt_fontinfo info;
	if (stbtt_InitFont(&info, data.data(), stbtt_GetFontOffsetForIndex(data.data(), 0)) == 0) {
		Log::Error("The font \"" + path + "\" cannot be read");
		return false;
	}
	std::vector<unsigned char> pixels(static_cast<std::size_t>(AtlasSize) * AtlasSize);
	std::array<stbtt_bakedchar, GlyphCount> baked{};
	if (stbtt_BakeFontBitmap(data.data(), 0, BakedSize, pixels.data(), AtlasSize, AtlasSize, static_cast<int>(FirstGlyph),
			GlyphCount, baked.data()) <= 0)
		Log::Warning("Some glyphs of \"" + path + "\" did not fit the text atlas");
	const float scale = stbtt_ScaleForPixelHeight(&info, BakedSize);
	int ascent = 0;
	int descent = 0;
	int gap = 0;
	stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
	_ascent = static_cast<float>(ascent) * scale;
	_descent = static_cast<float>(descent) * scale;
	for (int i = 0; i < GlyphCount; ++i) {
		const stbtt_bakedchar& b = baked[static_cast<std::size_t>(i)];
		const float size = AtlasSize;
		// Baked offsets have y down from the baseline; ours go up.
		_glyphs[static_cast<std::size_t>(i)] = GlyphQuad{b.xoff, -(b.yoff + static_cast<float>(b.y1 - b.y0)),
			b.xoff + static_cast<float>(b.x1 - b.x0), -b.yoff, b.x0 / size, b.y0 / size, b.x1 / size, b.y1 / size, b.xadvance};
	}
	glGenTextures(1, &_texture);
	glBindTexture(GL_TEXTURE_2D, _texture);
	glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
	glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, AtlasSize, AtlasSize, 0, GL_RED, GL_UNSIGNED_BYTE, pixels.data());
	glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
	glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
	glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
	glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
	return true;
}

const GlyphQuad& FontAtlas::Glyph(char32_t codePoint) const
{
	if (codePoint < FirstGlyph || codePoint >= FirstGlyph + GlyphCount)
		codePoint = U'?';
	return _glyphs[static_cast<std::size_t>(codePoint - FirstGlyph)];
}

float FontAtlas::Measure(const std::u32string& text) const
{
	float width = 0.0F;
	for (char32_t codePoint : text)
		width += Glyph(codePoint).advance;
	return width;
}

std::u32string DecodeUtf8(const std::string& text)
{
	std::u32string result;
	for (std::size_t i = 0; i < text.size();) {
		const auto lead = static_cast<unsigned char>(text[i]);
		const int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
		if (length == 0 || i + static_cast<std::size_t>(length) > text.size()) {
			result.push_back(U'\uFFFD');
			++i;
			continue;
		}
		char32_t codePoint = length == 1 ? lead : lead & (0x7F >> length);
		for (int k = 1; k < length; ++k)
			codePoint = (codePoint << 6) | (static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]) & 0x3F);
		result.push_back(codePoint);
		i += static_cast<std::size_t>(length);
	}
	return result;
}

}
