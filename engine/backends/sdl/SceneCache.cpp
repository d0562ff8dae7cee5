#include "SceneCache.h"

#include "GlResources.h"

#include "engine/Log.h"

#include <string>

namespace engine::sdl {

namespace {

// One triangle over the whole screen, its corners made from their index alone.
const char* CopyVertex = R"(
out vec2 vUv;
void main() {
	vec2 corner = vec2(float((gl_VertexID & 1) << 2) - 1.0, float((gl_VertexID & 2) << 1) - 1.0);
	vUv = corner * 0.5 + 0.5;
	gl_Position = vec4(corner, 0.0, 1.0);
}
)";

// Sampled at the texel centres with nearest filtering: the cached colours, unchanged.
const char* CopyFragment = R"(
uniform sampler2D uColour;
in vec2 vUv;
out vec4 fragColor;
void main() {
	fragColor = texture(uColour, vUv);
}
)";

}

bool SceneCache::Initialise(bool gles)
{
	if (!_copy.Build("view copy", CopyVertex, CopyFragment, gles))
		return false;
	glGenVertexArrays(1, &_emptyArray);
	return true;
}

SceneCache::~SceneCache()
{
	if (_emptyArray != 0)
		glDeleteVertexArrays(1, &_emptyArray);
	if (_framebuffer == 0)
		return;
	glDeleteFramebuffers(1, &_framebuffer);
	glDeleteTextures(1, &_colour);
	glDeleteRenderbuffers(1, &_depth);
}

SceneCache::Step SceneCache::Decide(bool restSame, bool cacheable)
{
	const bool same = restSame && _signature == _lastSignature;
	if (!same) {
		// Keeps both buffers' capacity: a steady view allocates nothing.
		_signature.swap(_lastSignature);
		_holds = false;
		_holdsOverlays = false;
		return Step::Draw;
	}
	if (_disabled || !cacheable)
		return Step::Draw;
	return _holds ? Step::Copy : Step::Fill;
}

bool SceneCache::Allocate(int width, int height)
{
	if (_framebuffer == 0) {
		glGenFramebuffers(1, &_framebuffer);
		glGenTextures(1, &_colour);
		glGenRenderbuffers(1, &_depth);
	}
	glBindTexture(GL_TEXTURE_2D, _colour);
	glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
	glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
	glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
	glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
	glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
	glBindTexture(GL_TEXTURE_2D, 0);
	glBindRenderbuffer(GL_RENDERBUFFER, _depth);
	glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
	glBindRenderbuffer(GL_RENDERBUFFER, 0);
	glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
	glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _colour, 0);
	glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, _depth);
	const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
	glBindFramebuffer(GL_FRAMEBUFFER, 0);
	_width = width;
	_height = height;
	return complete;
}

bool SceneCache::BeginFill(int width, int height)
{
	if ((width != _width || height != _height) && !Allocate(width, height)) {
		Log::Warning("The 3D view is drawn every frame: the driver refuses an off-screen buffer of " + std::to_string(width) +
			" x " + std::to_string(height));
		_disabled = true;
		return false;
	}
	glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
	return true;
}

void SceneCache::EndFill()
{
	glBindFramebuffer(GL_FRAMEBUFFER, 0);
	_holds = true;
	_holdsOverlays = false;
}

bool SceneCache::BeginOverlays()
{
	if (!_holds)
		return false;
	glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
	return true;
}

void SceneCache::EndOverlays()
{
	glBindFramebuffer(GL_FRAMEBUFFER, 0);
	_holdsOverlays = true;
}

void SceneCache::Copy()
{
	_copy.Use();
	glUniform1i(_copy.Uniform("uColour"), 0);
	glActiveTexture(GL_TEXTURE0);
	glBindTexture(GL_TEXTURE_2D, _colour);
	glBindSampler(0, 0);
	glDisable(GL_BLEND);
	glDisable(GL_CULL_FACE);
	glDisable(GL_DEPTH_TEST);
	glDisable(GL_SCISSOR_TEST);
	glViewport(0, 0, _width, _height);
	glBindVertexArray(_emptyArray);
	glDrawArrays(GL_TRIANGLES, 0, 3);
	++drawCallCount;
	glBindVertexArray(0);
	glEnable(GL_BLEND);
}

}
