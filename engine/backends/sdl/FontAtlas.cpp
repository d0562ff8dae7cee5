/*
 * Finds two font files, bakes their glyphs with stb_truetype into one coverage texture and answers
 * glyph lookups from it. Load does the work in order: read both files, pack each face's ranges,
 * draw the fallback box into a reserved strip, then upload the pixels. It needs a current GL
 * context. Glyph then looks in the asked face, the other face and finally the box, so callers
 * always get something to draw.
 */
#include "FontAtlas.h"

#include "engine/Log.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#define STBRP_STATIC
#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>
#define STBTT_STATIC
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>
#pragma GCC diagnostic pop

namespace engine::sdl {

namespace {

const char* const DisplayCandidates[] = {
	"/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf",
};
const char* const BodyCandidates[] = {
	"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
	"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
};

// What designers type into the sheets: Latin-1, Latin Extended-A, General Punctuation (curly quotes, dashes,
// the ellipsis) and the currency signs (the euro).
struct Range {
	char32_t first;
	char32_t last;
};
// Both ends are inclusive. A code point outside these ranges is never baked, so it ends up as the
// box even if a font file contains it.
constexpr Range Ranges[] = {{0x20, 0xFF}, {0x100, 0x17F}, {0x2000, 0x206F}, {0x20A0, 0x20CF}};

// The bottom strip of the atlas holds the hollow box drawn for a code point no face has.
constexpr int BoxStrip = 64;
constexpr int BoxWidth = 26;
constexpr int BoxHeight = 36;
constexpr int BoxStroke = 4;

// Order is preference: the earliest path that exists wins, and an empty string means none did.
std::string FirstExisting(const char* const* first, const char* const* last)
{
	for (; first != last; ++first)
		if (std::filesystem::exists(*first))
			return *first;
	return {};
}

// A missing file and an empty one look the same to the caller: no bytes.
std::vector<unsigned char> ReadFile(const std::string& path)
{
	std::ifstream file(path, std::ios::binary);
	if (path.empty() || !file)
		return {};
	return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// At least four hex digits, so 0x41 becomes U+0041. Even eight digits with the prefix and
// terminator take 11 of the 16 characters.
std::string CodePointName(char32_t codePoint)
{
	char name[16];
	std::snprintf(name, sizeof(name), "U+%04X", static_cast<unsigned>(codePoint));
	return name;
}

}

FontFiles FontAtlas::FindFontFiles()
{
	FontFiles files;
	files.body = FirstExisting(std::begin(BodyCandidates), std::end(BodyCandidates));
	files.display = FirstExisting(std::begin(DisplayCandidates), std::end(DisplayCandidates));
	return files;
}

FontAtlas::~FontAtlas()
{
	if (_texture != 0)
		glDeleteTextures(1, &_texture);
}

// _texture is set only at the end, so loaded() stays false after any failure. A display file that
// is absent or empty is replaced by the body face, but one that has bytes and can't be parsed
// fails the load.
bool FontAtlas::Load(const FontFiles& files)
{
	const std::vector<unsigned char> body = ReadFile(files.body);
	if (body.empty()) {
		Log::Error(
			"No font for text: install the DejaVu fonts (fonts-dejavu-core), which provide " + std::string(BodyCandidates[0]));
		return false;
	}
	std::vector<unsigned char> display = ReadFile(files.display);
	if (display.empty()) {
		Log::Warning("No rounded display face (install fonts-comfortaa for " + std::string(DisplayCandidates[0]) +
			"); titles and buttons use the body face");
		display = body;
	}
	Log::Info(
		"Text faces: display \"" + (files.display.empty() ? files.body : files.display) + "\", body \"" + files.body + "\"");

	std::vector<unsigned char> pixels(static_cast<std::size_t>(AtlasSize) * AtlasSize);
	stbtt_pack_context pack;
	// The packer is told the atlas is 64 rows shorter than it is, which keeps glyphs out of the
	// box's strip. The stride is still the full width, and the padding of 1 keeps linear filtering
	// from picking up a neighbouring glyph.
	if (stbtt_PackBegin(&pack, pixels.data(), AtlasSize, AtlasSize - BoxStrip, AtlasSize, 1, nullptr) == 0)
		return false;
	// The order must agree with Index(): body is 0 and display is 1. stb reads from these buffers
	// throughout the loop, so they have to outlive it.
	const std::vector<unsigned char>* data[2] = {&body, &display};
	for (std::size_t face = 0; face < 2; ++face) {
		stbtt_fontinfo info;
		const unsigned char* bytes = data[face]->data();
		if (stbtt_InitFont(&info, bytes, stbtt_GetFontOffsetForIndex(bytes, 0)) == 0) {
			Log::Error("The font \"" + (face == 0 ? files.body : files.display) + "\" cannot be read");
			stbtt_PackEnd(&pack);
			return false;
		}
		// Scales font units so that ascent minus descent is BakedSize pixels; descent is normally
		// negative, being below the baseline.
		const float scale = stbtt_ScaleForPixelHeight(&info, BakedSize);
		int ascent = 0;
		int descent = 0;
		int gap = 0;
		stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
		_faces[face].ascent = static_cast<float>(ascent) * scale;
		_faces[face].descent = static_cast<float>(descent) * scale;
		for (const Range& range : Ranges) {
			// Counts both ends: 0x20 to 0xFF is 224 code points.
			const int count = static_cast<int>(range.last - range.first) + 1;
			std::vector<stbtt_packedchar> packed(static_cast<std::size_t>(count));
			// A zero result is only warned about, and the load goes on.
			if (stbtt_PackFontRange(&pack, bytes, 0, BakedSize, static_cast<int>(range.first), count, packed.data()) == 0)
				Log::Warning("Some glyphs did not fit the text atlas");
			for (int i = 0; i < count; ++i) {
				// The space is exempt from the check, so each face keeps an entry of its own for
				// it.
				const char32_t codePoint = range.first + static_cast<char32_t>(i);
				// A face without the glyph packs its "missing" shape; leave such code points to the other face.
				if (codePoint != U' ' && stbtt_FindGlyphIndex(&info, static_cast<int>(codePoint)) == 0)
					continue;
				const stbtt_packedchar& b = packed[static_cast<std::size_t>(i)];
				// Being a float, this makes the divisions below fractional: x0 = 512 gives u =
				// 0.25. The y offsets swap as well as change sign: yoff = -30 and yoff2 = 2 become
				// y0 = -2 and y1 = 30.
				const float size = AtlasSize;
				// Packed offsets have y down from the baseline; ours go up.
				_faces[face].glyphs[codePoint] =
					GlyphQuad{b.xoff, -b.yoff2, b.xoff2, -b.yoff, b.x0 / size, b.y0 / size, b.x1 / size, b.y1 / size, b.xadvance};
			}
		}
	}
	stbtt_PackEnd(&pack);

	// The hollow box, in the strip below the packed glyphs.
	const int top = AtlasSize - BoxStrip + (BoxStrip - BoxHeight) / 2;
	// Here top is 1984 + 14 = 1998, so the box fills rows 1998 to 2033 and columns 2 to 27. Only
	// pixels within BoxStroke of an edge are set, leaving the middle hollow.
	for (int y = 0; y < BoxHeight; ++y)
		for (int x = 0; x < BoxWidth; ++x)
			if (x < BoxStroke || y < BoxStroke || x >= BoxWidth - BoxStroke || y >= BoxHeight - BoxStroke)
				pixels[static_cast<std::size_t>(top + y) * AtlasSize + static_cast<std::size_t>(2 + x)] = 255;
	const float size = AtlasSize;
	// The quad stands on the baseline with 3 pixels free on each side, hence an advance of 26 + 6
	// = 32.
	_box = GlyphQuad{3, 0, 3 + BoxWidth, BoxHeight, 2 / size, static_cast<float>(top) / size, (2 + BoxWidth) / size,
		static_cast<float>(top + BoxHeight) / size, BoxWidth + 6};

	glGenTextures(1, &_texture);
	glBindTexture(GL_TEXTURE_2D, _texture);
	// Tells GL that rows of one-byte texels carry no padding, whatever the atlas width. The
	// setting remains in force for later uploads.
	glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
	glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, AtlasSize, AtlasSize, 0, GL_RED, GL_UNSIGNED_BYTE, pixels.data());
	// No mipmaps are made, and GL's default minifying filter would need them, leaving the texture
	// incomplete.
	glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
	glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
	glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
	glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
	return true;
}

// A borrowed glyph needs no rescaling because both faces are baked at the same pixel height.
const GlyphQuad& FontAtlas::Glyph(FontFace face, char32_t codePoint) const
{
	const Face& own = _faces[Index(face)];
	if (const auto found = own.glyphs.find(codePoint); found != own.glyphs.end())
		return found->second;
	const Face& other = _faces[1 - Index(face)];
	if (const auto found = other.glyphs.find(codePoint); found != other.glyphs.end())
		return found->second;
	// insert reports true only the first time a code point is added, so text drawn every frame
	// does not repeat the warning.
	if (_reportedMissing.insert(codePoint).second)
		Log::Warning("No face of the game has the character " + CodePointName(codePoint) + "; it is drawn as a box");
	return _box;
}

}
