/*
 * Writes depths into the bound framebuffer by drawing rectangles with colour writes off.
 * Initialise must succeed before Depths is called, with a GL context current. Depths sets the
 * state it needs, draws the far rectangles, then the copied ones, both through the same vertex
 * buffer, and puts back only part of the state.
 */
#include "DepthCopy.h"

#include "GlResources.h"

namespace engine::sdl {

namespace {

// The rectangles on the far plane, where a clear leaves the depths; the copy writes its own depths over that.
const char* CornersVertex = R"(
layout(location = 0) in vec2 aCorner;
uniform vec2 uScreen;
void main() {
	gl_Position = vec4(aCorner / uScreen * 2.0 - 1.0, 1.0, 1.0);
}
)";

// The body is empty because the depth comes from the vertex stage, where z = w = 1 gives 1.0 with
// the default depth range.
const char* FarFragment = R"(
void main() {
}
)";

// Each pixel takes the depth stored for it, read exactly (no filtering, full precision); a picture of
// screen-ordered rows holds the bottom row last (uTopRow is its height less one, else 0).
const char* DepthsFragment = R"(
uniform highp sampler2D uDepth;
uniform int uTopRow;
void main() {
	ivec2 pixel = ivec2(gl_FragCoord.xy);
	gl_FragDepth = texelFetch(uDepth, ivec2(pixel.x, abs(uTopRow - pixel.y)), 0).r;
}
)";

}

bool DepthCopy::Initialise(bool gles)
{
	if (!_depths.Build("depth copy", CornersVertex, DepthsFragment, gles) ||
		!_far.Build("far depths", CornersVertex, FarFragment, gles))
		return false;
	// Reached only when both programs were built, so a non-zero _cornerArray tells the destructor
	// that there is something to delete.
	glGenVertexArrays(1, &_cornerArray);
	glGenBuffers(1, &_cornerBuffer);
	glBindVertexArray(_cornerArray);
	glBindBuffer(GL_ARRAY_BUFFER, _cornerBuffer);
	glEnableVertexAttribArray(0);
	glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(glm::vec2), nullptr);
	glBindVertexArray(0);
	return true;
}

DepthCopy::~DepthCopy()
{
	// Without a successful Initialise no GL call is made here; otherwise the context must still be
	// current.
	if (_cornerArray == 0)
		return;
	glDeleteVertexArrays(1, &_cornerArray);
	glDeleteBuffers(1, &_cornerBuffer);
}

// The corner buffer must already be bound to GL_ARRAY_BUFFER. _corners is left filled, and Depths
// takes its vertex count from it.
void DepthCopy::Upload(const std::vector<glm::ivec4>& rectangles)
{
	_corners.clear();
	for (const glm::ivec4& rectangle : rectangles) {
		const glm::vec2 low{rectangle.x, rectangle.y};
		const glm::vec2 high{rectangle.z, rectangle.w};
		// The rectangle 10, 20, 30, 40 becomes (10,20) (10,40) (30,40) and (10,20) (30,40)
		// (30,20). Both triangles run clockwise, which is why Depths turns culling off.
		for (const glm::vec2& corner : {low, glm::vec2{low.x, high.y}, high, low, high, glm::vec2{high.x, low.y}})
			_corners.push_back(corner);
	}
	// The store is specified anew each time, so the second upload in a call does not disturb the
	// draw issued from the first.
	glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_corners.size() * sizeof(glm::vec2)), _corners.data(), GL_STREAM_DRAW);
}

// The caller binds the target framebuffer, as none is bound here. Where the two lists overlap,
// `rectangles` win because they are drawn last. Culling and scissoring stay off afterwards, and
// the depth test and depth writes stay on.
void DepthCopy::Depths(const ScreenTarget& source, const std::vector<glm::ivec4>& rectangles, const std::vector<glm::ivec4>& far)
{
	if (rectangles.empty() && far.empty())
		return;
	const int width = source.width();
	const int height = source.height();
	glDisable(GL_BLEND);
	glDisable(GL_CULL_FACE);
	glDisable(GL_SCISSOR_TEST);
	// The test must be enabled even though every pixel passes: GL writes no depth while it is
	// disabled.
	glEnable(GL_DEPTH_TEST);
	glDepthFunc(GL_ALWAYS);
	glDepthMask(GL_TRUE);
	glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
	glViewport(0, 0, width, height);
	glBindVertexArray(_cornerArray);
	glBindBuffer(GL_ARRAY_BUFFER, _cornerBuffer);
	if (!far.empty()) {
		_far.Use();
		glUniform2f(_far.Uniform("uScreen"), static_cast<float>(width), static_cast<float>(height));
		Upload(far);
		glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(_corners.size()));
		++drawCallCount;
	}
	if (!rectangles.empty()) {
		_depths.Use();
		glUniform1i(_depths.Uniform("uDepth"), 0);
		glUniform2f(_depths.Uniform("uScreen"), static_cast<float>(width), static_cast<float>(height));
		// At height 600, a screen-ordered source gives 599, so pixel row 0 reads row 599 and row
		// 599 reads row 0. With 0, abs(0 - y) is just y.
		glUniform1i(_depths.Uniform("uTopRow"), source.screenOrder() ? height - 1 : 0);
		glActiveTexture(GL_TEXTURE0);
		glBindTexture(GL_TEXTURE_2D, source.depth());
		// Unbinds any sampler object from unit 0, whose settings would otherwise override the
		// texture's own.
		glBindSampler(0, 0);
		Upload(rectangles);
		glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(_corners.size()));
		++drawCallCount;
	}
	glBindVertexArray(0);
	glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
	glDepthFunc(GL_LESS);
	glEnable(GL_BLEND);
}

}
