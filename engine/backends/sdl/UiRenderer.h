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
/// then written to the depth buffer so that particles between the camera and the plane show over it.
/// Overlay items are drawn flat over everything.
class UiRenderer final {
public:
	bool Initialise(bool gles, const FontFiles& fonts);
	~UiRenderer();

	/// Draws the camera-space items of the list. `scale` is the UI scale factor (pixels per canvas unit),
	/// which nine-slice borders follow.
	void DrawCameraCanvases(const std::vector<UiDrawItem>& items, const Vector2& screen, float scale,
		const SpriteLibrary& sprites, GlResources& resources);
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
		bool operator==(const Batch&) const = default;
	};
	struct RecordedBatch {
		Batch batch;
		std::vector<UiVertex> vertices;
	};

	void DrawGroup(const std::vector<UiDrawItem>& items, bool inScene, float scale, const SpriteLibrary& sprites,
		GlResources& resources);
	void WriteCanvasDepth();

	void DrawImage(const UiDrawItem& item, float scale, const SpriteLibrary& sprites, GlResources& resources);
	void DrawLinearFill(const UiDrawItem& item, Vector2 min, Vector2 max);
	void DrawSliced(const UiDrawItem& item, const SpriteImage& image, float scale);
	void DrawText(const UiDrawItem& item);
	void Quad(const UiDrawItem& item, Vector2 min, Vector2 max, Vector2 uvMin, Vector2 uvMax);
	void Quad(const UiDrawItem& item, const Color& color, Vector2 min, Vector2 max, Vector2 uvMin, Vector2 uvMax);
	void Use(const Batch& batch);
	void Flush();
	void Upload(const Batch& batch, const std::vector<UiVertex>& vertices);

	GlShader _shader;
	FontAtlas _font;
	GLuint _array = 0;
	GLuint _buffer = 0;
	Vector2 _screen{1, 1};
	Batch _batch;
	UiLayer _layer;
	// The current picture's part of its texture (left, top, right, bottom; 0..1, v down).
	Vector4 _region{0, 0, 1, 1};
	std::vector<UiVertex> _vertices;
	// The camera-space batches of this frame, replayed into the depth buffer once their colours are down; the
	// first `_recordedCount` are this frame's, the rest keep their storage for the next frames.
	std::vector<RecordedBatch> _recorded;
	std::size_t _recordedCount = 0;
	TextLayoutCache _layouts;
	bool _recording = false;
	std::set<std::string> _missingSprites;
};

}
