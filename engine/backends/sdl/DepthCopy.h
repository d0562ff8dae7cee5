#pragma once
#include "GlShader.h"
#include "ScreenTarget.h"

#include <GLES3/gl3.h>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <vector>

namespace engine::sdl {

/// Copies the depths of an off-screen picture of the window's size to the screen over some rectangles of it,
/// pixel for pixel. A framebuffer blit would do it only between depth buffers of one format, and the window's
/// is the driver's choice; a depth texture read back and written by a program works with any.
class DepthCopy final {
public:
	DepthCopy() = default;
	~DepthCopy();
	DepthCopy(const DepthCopy&) = delete;
	DepthCopy& operator=(const DepthCopy&) = delete;

	/// Builds the copying program; false (with the driver's message in the log) when the GPU refuses it.
	bool Initialise(bool gles);
	/// Writes the depths of `source` (readable, of the screen's size) into the screen's depth buffer over
	/// `rectangles` (left, bottom, right, top in pixels), and the far depth a clear gives over `far`, leaving
	/// the colours as they are.
	void Depths(const ScreenTarget& source, const std::vector<glm::ivec4>& rectangles, const std::vector<glm::ivec4>& far);

private:
	// Sends the rectangles' corners up as two triangles each.
	void Upload(const std::vector<glm::ivec4>& rectangles);

	GlShader _depths;
	GlShader _far;
	GLuint _cornerArray = 0;
	GLuint _cornerBuffer = 0;
	std::vector<glm::vec2> _corners;
};

}
