/*
 * Keeps an off-screen framebuffer of colours and depths and blits it to the window. Bind sizes the
 * buffers through Allocate when the size changes and points drawing at them; for screen-ordered
 * rows the caller draws with a matrix from UpsideDown, and the copies undo that flip. Both copies
 * leave the window's framebuffer bound and the scissor test off, so a caller that needs either
 * otherwise must set it again.
 */
#include "ScreenTarget.h"

#include "GlResources.h"

#include <GLES2/gl2ext.h>

#include <cstring>

namespace engine::sdl {

namespace {

// Compares whole names one by one, so an extension whose name merely begins with `name` does not
// count.
bool HasExtension(const char* name)
{
	GLint count = 0;
	glGetIntegerv(GL_NUM_EXTENSIONS, &count);
	for (GLint index = 0; index < count; ++index) {
		const auto* extension = reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, static_cast<GLuint>(index)));
		if (extension != nullptr && std::strcmp(extension, name) == 0)
			return true;
	}
	return false;
}

// The software rasteriser keeps a window's pixels blue first: a copy between buffers of one byte order is a
// memory copy, while any other is converted pixel by pixel.
bool WindowOrderTextures() { return HasExtension("GL_EXT_texture_format_BGRA8888"); }

// The size of one of the window's own buffers (GL_DEPTH or GL_STENCIL), 0 when it has none.
GLint WindowBits(GLenum buffer, GLenum size)
{
	GLint type = GL_NONE;
	glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, buffer, GL_FRAMEBUFFER_ATTACHMENT_OBJECT_TYPE, &type);
	GLint bits = 0;
	// The size may be asked only of a buffer that exists: on an absent one the query is a GL
	// error.
	if (type != GL_NONE)
		glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, buffer, size, &bits);
	return bits;
}

// The renderbuffer format of the window's depth and stencil buffers, which a depth blit to the window needs;
// GL_NONE when there is none (a window of 32-bit integer depths, say).
GLenum WindowDepthFormat()
{
	// The queries below read whichever framebuffer is bound, so the window's must be bound first.
	glBindFramebuffer(GL_FRAMEBUFFER, 0);
	const GLint depth = WindowBits(GL_DEPTH, GL_FRAMEBUFFER_ATTACHMENT_DEPTH_SIZE);
	const GLint stencil = WindowBits(GL_STENCIL, GL_FRAMEBUFFER_ATTACHMENT_STENCIL_SIZE);
	GLint type = GL_NONE;
	if (depth > 0)
		glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_DEPTH, GL_FRAMEBUFFER_ATTACHMENT_COMPONENT_TYPE, &type);
	// Size alone cannot tell 32-bit floats from 32-bit integers; the latter match no case below
	// and end as GL_NONE.
	const bool floats = type == GL_FLOAT;
	if (stencil == 8 && depth == 24 && !floats)
		return GL_DEPTH24_STENCIL8;
	if (stencil == 8 && depth == 32 && floats)
		return GL_DEPTH32F_STENCIL8;
	if (stencil == 0 && depth == 24 && !floats)
		return GL_DEPTH_COMPONENT24;
	if (stencil == 0 && depth == 16 && !floats)
		return GL_DEPTH_COMPONENT16;
	if (stencil == 0 && depth == 32 && floats)
		return GL_DEPTH_COMPONENT32F;
	return GL_NONE;
}

}

glm::mat4 ScreenTarget::UpsideDown(const glm::mat4& viewProjection)
{
	glm::mat4 flipped = viewProjection;
	// glm stores columns, so element 1 of each column together makes the row that yields clip y.
	// With a height of 600, a point at y = 0.5 moves from pixel row 450 to row 150; depth and w
	// stay as they were.
	for (int column = 0; column < 4; ++column)
		flipped[column][1] = -flipped[column][1];
	return flipped;
}

ScreenTarget::~ScreenTarget()
{
	// Allocate makes all three names together, so no framebuffer means there is nothing to delete.
	if (_framebuffer == 0)
		return;
	glDeleteFramebuffers(1, &_framebuffer);
	if (_colourTexture)
		glDeleteTextures(1, &_colour);
	else
		glDeleteRenderbuffers(1, &_colour);
	glDeleteRenderbuffers(1, &_depth);
}

bool ScreenTarget::Allocate(int width, int height)
{
	const GLenum depthFormat = _copyableDepth ? WindowDepthFormat() : GL_DEPTH_COMPONENT24;
	if (depthFormat == GL_NONE)
		return false;
	_stencil = depthFormat == GL_DEPTH24_STENCIL8 || depthFormat == GL_DEPTH32F_STENCIL8;
	// The names are made once and only their storage is replaced on a new size, so the choice
	// between texture and renderbuffer holds for the target's life and tells the destructor which
	// call frees `_colour`.
	if (_framebuffer == 0) {
		glGenFramebuffers(1, &_framebuffer);
		_colourTexture = WindowOrderTextures();
		if (_colourTexture)
			glGenTextures(1, &_colour);
		else
			glGenRenderbuffers(1, &_colour);
		glGenRenderbuffers(1, &_depth);
	}
	if (_colourTexture) {
		AllocateTexture(_colour, GL_BGRA_EXT, width, height, GL_BGRA_EXT, GL_UNSIGNED_BYTE);
	} else {
		glBindRenderbuffer(GL_RENDERBUFFER, _colour);
		glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
	}
	glBindRenderbuffer(GL_RENDERBUFFER, _depth);
	glRenderbufferStorage(GL_RENDERBUFFER, depthFormat, width, height);
	glBindRenderbuffer(GL_RENDERBUFFER, 0);
	glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
	if (_colourTexture)
		glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _colour, 0);
	else
		glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _colour);
	// A packed format is attached as depth and stencil at once, so that CopyDepthsToScreen can
	// take both.
	glFramebufferRenderbuffer(
		GL_FRAMEBUFFER, _stencil ? GL_DEPTH_STENCIL_ATTACHMENT : GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, _depth);
	const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
	glBindFramebuffer(GL_FRAMEBUFFER, 0);
	// After a refusal the size is 0 x 0, so the next Bind of a real size allocates again instead
	// of binding an incomplete framebuffer.
	_width = complete ? width : 0;
	_height = complete ? height : 0;
	return complete;
}

bool ScreenTarget::Bind(int width, int height)
{
	if ((width != _width || height != _height) && !Allocate(width, height))
		return false;
	glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
	return true;
}

void ScreenTarget::Unbind() { glBindFramebuffer(GL_FRAMEBUFFER, 0); }

void ScreenTarget::CopyColoursToScreen() const
{
	glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer);
	glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
	// The scissor test clips blits too; left on, it would cut the copy down to its box.
	glDisable(GL_SCISSOR_TEST);
	glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
	// Read bottom up, a screen-ordered picture comes out the right way up.
	const GLint top = _screenOrder ? 0 : _height;
	const GLint bottom = _screenOrder ? _height : 0;
	// With a height of 600 a screen-ordered source runs from 600 down to 0: its row 0, the top of
	// the view, lands in window row 599.
	glBlitFramebuffer(0, bottom, _width, top, 0, 0, _width, _height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
	glBindFramebuffer(GL_FRAMEBUFFER, 0);
	++drawCallCount;
}

void ScreenTarget::CopyDepthsToScreen(const std::vector<glm::ivec4>& rectangles) const
{
	if (rectangles.empty())
		return;
	glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer);
	glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
	glDisable(GL_SCISSOR_TEST);
	const GLbitfield buffers = GL_DEPTH_BUFFER_BIT | (_stencil ? GL_STENCIL_BUFFER_BIT : 0);
	for (const glm::ivec4& rectangle : rectangles) {
		// A screen-ordered picture holds the rectangle's rows counted from its top edge, read bottom up.
		const GLint bottom = _screenOrder ? _height - rectangle.y : rectangle.y;
		// With a height of 600, a rectangle from y = 100 to 250 is read from 500 down to 350.
		// Source and destination stay the same size, so depths are never scaled.
		const GLint top = _screenOrder ? _height - rectangle.w : rectangle.w;
		glBlitFramebuffer(
			rectangle.x, bottom, rectangle.z, top, rectangle.x, rectangle.y, rectangle.z, rectangle.w, buffers, GL_NEAREST);
	}
	glBindFramebuffer(GL_FRAMEBUFFER, 0);
	// Counted once for the whole list, however many rectangles it holds.
	++drawCallCount;
}

}
