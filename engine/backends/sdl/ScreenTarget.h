#pragma once
#include <GLES3/gl3.h>
#include <glm/mat4x4.hpp>

namespace engine::sdl {

/// An off-screen picture the size of the window: its colours, and its depths in a texture when they are to be
/// read back, else in a renderbuffer.
class ScreenTarget final {
public:
	enum class Depth {
		/// 24 bits, only for drawing with the depth test.
		Hidden,
		/// Full 32-bit floats in a texture, so a copy of them keeps every value as it was drawn.
		Readable,
	};

	enum class Rows {
		/// Drawn as the screen is, bottom row first; copied to the screen by a blit that draws each pixel.
		Upright,
		/// Drawn upside down (through UpsideDown), so its rows lie in memory in the order the window's own do and
		/// the software rasteriser copies it to the screen as plain memory, at a fraction of a drawn blit's cost.
		/// The rasteriser then sees the very positions it sees drawing to the screen: the same pixels come out.
		ScreenOrder,
	};

	explicit ScreenTarget(Depth depth, Rows rows = Rows::Upright)
		: _readableDepth(depth == Depth::Readable), _screenOrder(rows == Rows::ScreenOrder)
	{
	}
	~ScreenTarget();
	ScreenTarget(const ScreenTarget&) = delete;
	ScreenTarget& operator=(const ScreenTarget&) = delete;

	/// Points drawing at the picture, first sizing it `width` x `height` when it is not that size; false (and
	/// drawing left on the screen) when the driver refuses such buffers.
	bool Bind(int width, int height);
	/// Points drawing back at the screen.
	static void Unbind();

	/// Copies the picture's colours over the whole screen, by a blit: from a screen-ordered picture the
	/// software rasteriser copies memory, from an upright one it draws each pixel (still less than a program).
	void CopyColoursToScreen() const;

	/// What a view-projection becomes for drawing into a target of screen-ordered rows: clip space upside down.
	/// Faces drawn through it wind the other way round on the target.
	[[nodiscard]] static glm::mat4 UpsideDown(const glm::mat4& viewProjection);
	[[nodiscard]] bool screenOrder() const { return _screenOrder; }

	/// The depth texture, when the depths are readable.
	[[nodiscard]] GLuint depth() const { return _depth; }
	[[nodiscard]] int width() const { return _width; }
	[[nodiscard]] int height() const { return _height; }

private:
	bool Allocate(int width, int height);

	bool _readableDepth = false;
	bool _screenOrder = false;
	// The colours in a texture of the window's byte order (blue first), when the driver has such textures.
	bool _colourTexture = false;
	GLuint _framebuffer = 0;
	GLuint _colour = 0;
	GLuint _depth = 0;
	int _width = 0;
	int _height = 0;
};

}
