#pragma once
#include "FontAtlas.h"
#include "GlShader.h"
#include "UiLayer.h"

#include "engine/Math.h"
#include "engine/ui/TextLayoutCache.h"
#include "engine/ui/UiDrawItem.h"

#include <set>
#include <string>
#include <vector>

namespace engine {
class SpriteLibrary;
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
/// Overlay items are drawn flat over everything.
class UiRenderer final {
public:
	bool Initialise(bool gles, const FontFiles& fonts);
	~UiRenderer();

	/// Draws the camera-space items of the list. `scale` is the UI scale factor (pixels per canvas unit),
	/// which nine-slice borders follow. With `writeDepth` false the planes are left out of the depth buffer,
	/// which only matters when something drawn later (particles) is tested against them.
	void DrawCameraCanvases(const std::vector<UiDrawItem>& items, const Vector2& screen, float scale,
		const SpriteLibrary& sprites, GlResources& resources, bool writeDepth);
	/// Draws the overlay items of the list (and camera-space ones whose camera is gone) on top.
	void DrawOverlays(const std::vector<UiDrawItem>& items, const Vector2& screen, float scale, const SpriteLibrary& sprites,
		GlResources& resources);

private:
	struct UiVertex {
		Vector2 position;
		Vector2 uv;
		Color color;
		Vector2 local;
	};
	struct Batch {
		GLuint texture = 0;
		bool text = false;
		Vector4 radial{0, 0, 0, 0};
		UiLayer layer;
		/// Covers what is under it completely: drawn without blending.
		bool opaque = false;
		bool operator==(const Batch&) const = default;
	};
	// Consecutive vertices of one batch: `count` of them from `first` in the group's buffer.
	struct Run {
		Batch batch;
		std::size_t first = 0;
		std::size_t count = 0;
	};

	void DrawGroup(const std::vector<UiDrawItem>& items, bool inScene, bool writeDepth, float scale, const SpriteLibrary& sprites,
		GlResources& resources);
	void DrawRuns(bool depthOnly);

	void DrawImage(const UiDrawItem& item, float scale, const SpriteLibrary& sprites, GlResources& resources);
	void DrawLinearFill(const UiDrawItem& item, Vector2 min, Vector2 max);
	void DrawSliced(const UiDrawItem& item, const SpriteImage& image, float scale);
	void DrawText(const UiDrawItem& item);
	void Quad(const UiDrawItem& item, Vector2 min, Vector2 max, Vector2 uvMin, Vector2 uvMax);
	void Quad(const UiDrawItem& item, const Color& color, Vector2 min, Vector2 max, Vector2 uvMin, Vector2 uvMax);
	void Use(const Batch& batch);
	void EndRun();

	// By pass (colour, depth only) and kind (picture, text, radial fill).
	static constexpr int KindCount = 3;
	GlShader _shaders[2][KindCount];
	FontAtlas _font;
	GLuint _array = 0;
	GLuint _buffer = 0;
	Vector2 _screen{1, 1};
	Batch _batch;
	UiLayer _layer;
	// The current picture's part of its texture (left, top, right, bottom; 0..1, v down).
	Vector4 _region{0, 0, 1, 1};
	// The group's vertices, uploaded in one go once its items are laid out, and its runs of one batch each
	// (replayed into the depth buffer for camera canvases once their colours are down).
	std::vector<UiVertex> _vertices;
	std::vector<Run> _runs;
	std::size_t _runStart = 0;
	TextLayoutCache _layouts;
	std::set<std::string> _missingSprites;
};

}
