#pragma once
#include <GLES3/gl3.h>
#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include <vector>

namespace engine::sdl {

/// An off-screen picture the size of the window: its colours, and its depths, kept in the window's own depth
/// format when they are to be copied to the screen.
class ScreenTarget final {
public:
	enum class Depth {
		/// 24 bits, only for drawing with the depth test.
		Hidden,
		/// In the window's depth format (and with its stencil, if it has one), so a blit copies them to the
		/// screen value for value; the software rasteriser copies them as plain memory.
		Copyable,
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
		: _copyableDepth(depth == Depth::Copyable), _screenOrder(rows == Rows::ScreenOrder)
	{
	}
	~ScreenTarget();
	ScreenTarget(const ScreenTarget&) = delete;
	ScreenTarget& operator=(const ScreenTarget&) = delete;

	/// Points drawing at the picture, first sizing it `width` x `height` when it is not that size; false (and
	/// drawing left on the screen) when the driver refuses such buffers, or has no buffer of the window's depth
	/// format for copyable depths.
	bool Bind(int width, int height);
	/// Points drawing back at the screen.
	static void Unbind();

	/// Copies the picture's colours over the whole screen, by a blit: from a screen-ordered picture the
	/// software rasteriser copies memory, from an upright one it draws each pixel (still less than a program).
	void CopyColoursToScreen() const;
	/// Copies the picture's depths (copyable ones) to the screen over `rectangles` (left, bottom, right, top in
	/// pixels), by one blit each.
	void CopyDepthsToScreen(const std::vector<glm::ivec4>& rectangles) const;

	/// What a view-projection becomes for drawing into a target of screen-ordered rows: clip space upside down.
	/// Faces drawn through it wind the other way round on the target.
	[[nodiscard]] static glm::mat4 UpsideDown(const glm::mat4& viewProjection);
	[[nodiscard]] bool screenOrder() const { return _screenOrder; }

	[[nodiscard]] int width() const { return _width; }
	[[nodiscard]] int height() const { return _height; }

private:
	bool Allocate(int width, int height);

	bool _copyableDepth = false;
	// Whether the depths carry the window's stencil too: a copy then takes both, whole pixels at a time.
	bool _stencil = false;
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
