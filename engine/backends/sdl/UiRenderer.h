#pragma once
#include "FontAtlas.h"
#include "GlShader.h"

#include "engine/Math.h"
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

/// Draws the UI draw list over the scene: images (simple, nine-slice, filled), plain rectangles and text,
/// in list order (back to front), in window pixels with the origin at the bottom-left corner.
class UiRenderer final {
public:
	bool Initialise(bool gles, const std::string& fontPath);
	~UiRenderer();

	/// `scale` is the UI scale factor (pixels per canvas unit), which nine-slice borders follow.
	void Draw(const std::vector<UiDrawItem>& items, const Vector2& screen, float scale, const SpriteLibrary& sprites,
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
		bool operator==(const Batch&) const = default;
	};

	void DrawImage(const UiDrawItem& item, float scale, const SpriteLibrary& sprites, GlResources& resources);
	void DrawLinearFill(const UiDrawItem& item, Vector2 min, Vector2 max);
	void DrawSliced(const UiDrawItem& item, const SpriteImage& image, float scale);
	void DrawText(const UiDrawItem& item);
	void Quad(const UiDrawItem& item, Vector2 min, Vector2 max, Vector2 uvMin, Vector2 uvMax);
	void Use(const Batch& batch);
	void Flush();

	GlShader _shader;
	FontAtlas _font;
	GLuint _array = 0;
	GLuint _buffer = 0;
	Vector2 _screen{1, 1};
	Batch _batch;
	std::vector<UiVertex> _vertices;
	std::set<std::string> _missingSprites;
};

}
