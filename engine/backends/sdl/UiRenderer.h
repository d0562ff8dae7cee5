#pragma once
#include "FontAtlas.h"
#include "GlShader.h"
#include "TileCover.h"
#include "UiLayer.h"

#include "engine/Math.h"
#include "engine/render/SpritePixels.h"
#include "engine/ui/TextLayoutCache.h"
#include "engine/ui/UiDrawItem.h"

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace engine {
class SpriteLibrary;
class Texture;
struct SpriteImage;
}

namespace engine::sdl {

class GlResources;

/// Draws the UI draw list: images (simple, nine-slice, filled), plain rectangles and text, in list order
/// (back to front), laid out in window pixels with the origin at the bottom-left corner. Every item is
/// clipped to its root canvas's rectangle on screen.
/// Camera-space items are drawn on their canvas's plane in the 3D view: depth-tested against the scene,
/// then, on frames with particles, written to the depth buffer so that particles between the camera and the
/// plane show over it.
/// Overlay items are drawn flat over everything. Overlays that stay the same from one frame to the next are
/// drawn once into a texture of the window's size and copied from it while they stay so, only where they
/// cover the screen; a frame whose overlays differ in any way (a picture changed, moved or hidden, a text
/// changed, an animation running) draws them directly, as does every frame of a running animation.
class UiRenderer final {
public:
	bool Initialise(bool gles, const FontFiles& fonts);
	~UiRenderer();

	/// Lays out the camera-space items of the list for DrawCameraCanvases, and says whether they come out as
	/// they did the frame before. `scale` is the UI scale factor (pixels per canvas unit), which nine-slice
	/// borders follow.
	bool PrepareCameraCanvases(const std::vector<UiDrawItem>& items, const Vector2& screen, float scale,
		const SpriteLibrary& sprites, GlResources& resources);
	/// Draws the camera-space items laid out by PrepareCameraCanvases. With `writeDepth` false the planes are
	/// left out of the depth buffer, which only matters when something drawn later (particles) is tested
	/// against them.
	void DrawCameraCanvases(bool writeDepth);
	/// Whether this frame's camera canvases, as laid out, show nothing.
	[[nodiscard]] bool cameraCanvasesEmpty() const { return _cameraVertices.empty(); }
	/// Lays out the overlay items of the list (and camera-space ones whose camera is gone) for DrawOverlays,
	/// and says whether they come out as they did the frame before. Called once a frame, after
	/// PrepareCameraCanvases: it ends the frame's interface.
	bool PrepareOverlays(const std::vector<UiDrawItem>& items, const Vector2& screen, float scale, const SpriteLibrary& sprites,
		GlResources& resources);
	/// Draws the overlays laid out by PrepareOverlays on top of what is there.
	void DrawOverlays();
	/// Where DrawOverlays will draw this frame (rectangles of pixels: left, bottom, right, top), when the
	/// overlays repeat the last frame's and come from a cache that holds them already; null otherwise.
	[[nodiscard]] const std::vector<glm::ivec4>* SettledOverlayArea() const
	{
		return _overlaysRepeat && _cacheHolds ? &_coverRectangles : nullptr;
	}

private:
	struct UiVertex {
		Vector2 position;
		Vector2 uv;
		Color color;
		Vector2 local;
	};
	// The programs: a picture's texels times its colour, text (coverage in one channel), a radial fill, and a
	// plain colour that samples nothing (rectangles without a picture, solid middles of nine-sliced panels).
	enum class Program { Picture, Text, Radial, Plain };
	struct Batch {
		GLuint texture = 0;
		/// The engine texture's id (0 for none or the glyph atlas): GL may reuse the name of a freed texture.
		std::uint64_t source = 0;
		Program program = Program::Picture;
		Vector4 radial{0, 0, 0, 0};
		UiLayer layer;
		/// Covers what is under it completely: drawn without blending.
		bool opaque = false;
		/// Shown smaller than the picture was drawn, so sampled through its mipmaps (trilinear). A picture
		/// shown at its own size or larger only ever reads the full-size level: it is sampled bilinearly
		/// without mipmaps, which gives the same pixels for much less work.
		bool mipmapped = false;
		bool operator==(const Batch&) const = default;
	};
	// Consecutive vertices of one batch: `count` of them from `first` in the group's buffer.
	struct Run {
		Batch batch;
		std::size_t first = 0;
		std::size_t count = 0;
		bool operator==(const Run&) const = default;
	};

	void BuildGroup(
		const std::vector<UiDrawItem>& items, bool inScene, float scale, const SpriteLibrary& sprites, GlResources& resources);
	void DrawBuiltGroup(bool inScene, bool writeDepth);
	void DrawRuns(bool depthOnly);
	// The overlays: straight to the screen, or through the cache of an unchanged frame.
	void DrawOverlayRuns();
	static bool SameGroup(const std::vector<UiVertex>& vertices, const std::vector<Run>& runs,
		const std::vector<UiVertex>& lastVertices, const std::vector<Run>& lastRuns);
	void RedrawCache();
	void CoverCachedArea();
	void DrawCache();

	void DrawImage(const UiDrawItem& item, float scale, const SpriteLibrary& sprites, GlResources& resources);
	void DrawLinearFill(const UiDrawItem& item, Vector2 min, Vector2 max);
	void DrawSliced(
		const UiDrawItem& item, const SpriteImage& image, const SpritePixels& pixels, float scale, const Batch& batch);
	void DrawPicture(
		const UiDrawItem& item, const SpriteImage* image, const SpritePixels& pixels, Vector2 min, Vector2 max, Batch batch);
	const SpritePixels& PixelsOf(const SpriteImage& image);
	// Texture pixels per screen pixel, the larger of the two directions, for a patch of the picture from
	// uvMin to uvMax (0..1 of its region) drawn over min..max.
	float TexelsPerPixel(Vector2 min, Vector2 max, Vector2 uvMin, Vector2 uvMax) const;
	void DrawText(const UiDrawItem& item);
	void Quad(const UiDrawItem& item, Vector2 min, Vector2 max, Vector2 uvMin, Vector2 uvMax);
	void Quad(const UiDrawItem& item, const Color& color, Vector2 min, Vector2 max, Vector2 uvMin, Vector2 uvMax);
	void Use(const Batch& batch);
	void EndRun();

	// By pass (colour, depth only) and program (picture, text, radial fill, plain colour).
	static constexpr int KindCount = 4;
	GlShader _shaders[2][KindCount];
	// Copies the overlay cache to the screen pixel for pixel.
	GlShader _composite;
	// Samples bilinearly without mipmaps, for pictures of smooth textures shown at their size or larger.
	GLuint _unmipmapped = 0;
	FontAtlas _font;
	GLuint _array = 0;
	GLuint _buffer = 0;
	Vector2 _screen{1, 1};
	Batch _batch;
	UiLayer _layer;
	// The current picture's part of its texture (left, top, right, bottom; 0..1, v down), and its size in
	// texture pixels.
	Vector4 _region{0, 0, 1, 1};
	Vector2 _regionTexels{1, 1};
	// The group's vertices, uploaded in one go once its items are laid out, and its runs of one batch each
	// (replayed into the depth buffer for camera canvases once their colours are down).
	std::vector<UiVertex> _vertices;
	std::vector<Run> _runs;
	std::size_t _runStart = 0;
	TextLayoutCache _layouts;
	std::set<std::string> _missingSprites;
	// What each picture's pixels allow to leave out, read once per picture: by texture, region and border.
	// Textures never change, so an entry only goes when its texture is gone.
	struct PixelsEntry {
		std::weak_ptr<const Texture> texture;
		SpritePixels pixels;
	};
	using PixelsKey = std::tuple<std::uint64_t, int, int, int, int, float, float, float, float>;
	std::map<PixelsKey, PixelsEntry> _pixels;
	std::size_t _pixelsKept = 0;
	// A rectangle without a picture: all of it shows, in its colour.
	SpritePixels _plainPixels{0, 0, 1, 1, Color::White()};
	// The camera canvases as laid out this frame (kept aside while the overlays are laid out) and the frame
	// before, to tell whether the 3D view repeats.
	std::vector<UiVertex> _cameraVertices;
	std::vector<Run> _cameraRuns;
	std::vector<UiVertex> _lastCameraVertices;
	std::vector<Run> _lastCameraRuns;
	// The overlay cache: last frame's overlay vertices and runs, and whether the texture holds them drawn
	// (premultiplied by their alpha, so that copying it over the scene gives what drawing them would).
	std::vector<UiVertex> _lastVertices;
	std::vector<Run> _lastRuns;
	bool _cacheHolds = false;
	// Whether this frame's overlays, as PrepareOverlays laid them out, repeat the last drawn ones.
	bool _overlaysRepeat = false;
	GLuint _cacheTexture = 0;
	GLuint _cacheFramebuffer = 0;
	glm::ivec2 _cacheSize{0, 0};
	// The screen tiles the cached overlays touch, and the rectangles of them the copy draws.
	TileCover _tileCover;
	std::vector<UiVertex> _cover;
	// The cached area as rectangles of pixels, as _cover draws it.
	std::vector<glm::ivec4> _coverRectangles;
};

}
