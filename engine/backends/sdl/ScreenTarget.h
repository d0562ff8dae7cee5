#pragma once
#include <GLES3/gl3.h>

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

	explicit ScreenTarget(Depth depth) : _readableDepth(depth == Depth::Readable) {}
	~ScreenTarget();
	ScreenTarget(const ScreenTarget&) = delete;
	ScreenTarget& operator=(const ScreenTarget&) = delete;

	/// Points drawing at the picture, first sizing it `width` x `height` when it is not that size; false (and
	/// drawing left on the screen) when the driver refuses such buffers.
	bool Bind(int width, int height);
	/// Points drawing back at the screen.
	static void Unbind();

	/// Copies the picture's colours over the whole screen. A blit: the software rasteriser copies the pixels
	/// for far less than a program would draw them.
	void CopyColoursToScreen() const;

	/// The depth texture, when the depths are readable.
	[[nodiscard]] GLuint depth() const { return _depth; }
	[[nodiscard]] int width() const { return _width; }
	[[nodiscard]] int height() const { return _height; }

private:
	bool Allocate(int width, int height);

	bool _readableDepth = false;
	GLuint _framebuffer = 0;
	GLuint _colour = 0;
	GLuint _depth = 0;
	int _width = 0;
	int _height = 0;
};

}
