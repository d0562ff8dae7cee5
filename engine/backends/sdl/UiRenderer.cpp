#include "UiRenderer.h"

#include "GlResources.h"

#include "engine/Log.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpritePixels.h"
#include "engine/render/Texture.h"
#include "engine/ui/TextLayout.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <numbers>

namespace engine::sdl {

namespace {

const char* UiVertexSource = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aLocal;
uniform mat4 uProjection;
out vec2 vUv;
out vec4 vColor;
out vec2 vLocal;
void main() {
	vUv = aUv;
	vColor = aColor;
	vLocal = aLocal;
	gl_Position = uProjection * vec4(aPosition, 0.0, 1.0);
}
)";

// Pictures, text, radial fills and plain colours each have their own program, so a picture pays for no branch:
// the software rasteriser runs every side of a branch for every pixel. uRadial: y = filled fraction, z = start angle
// (radians, counter-clockwise from +x); filling runs clockwise.
// The colour pass writes no depth, so what falls outside a fill or on a clear texel simply blends in at zero
// alpha: no discard, which leaves the rasteriser free to test depth before it shades. The depth pass of camera
// canvases discards those texels instead, so the gaps between letters never hide a particle.
const char* UiFragmentSource = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
#ifdef RADIAL
in vec2 vLocal;
uniform vec4 uRadial;
#endif
out vec4 fragColor;
void main() {
#if defined(PLAIN)
	vec4 color = vColor;
#elif defined(TEXT)
	vec4 color = vec4(vColor.rgb, vColor.a * texture(uTexture, vUv).r);
#else
	vec4 color = vColor * texture(uTexture, vUv);
#endif
#ifdef RADIAL
	vec2 d = vLocal - vec2(0.5);
	float swept = mod(uRadial.z - atan(d.y, d.x), 6.28318530718);
	if (swept > uRadial.y * 6.28318530718) color.a = 0.0;
#endif
#ifdef DEPTH_ONLY
	if (color.a <= 0.003) discard;
#endif
	fragColor = color;
}
)";

// The overlay cache, copied texel for texel: the cache holds colours premultiplied by their alpha.
const char* CompositeFragmentSource = R"(
uniform sampler2D uCache;
out vec4 fragColor;
void main() {
	fragColor = texelFetch(uCache, ivec2(gl_FragCoord.xy), 0);
}
)";

// The side of the square screen tiles the overlay cache is copied by: small, so the copy covers little more
// than the overlays do.
constexpr int CacheTile = 8;

Vector2 Rotate(const Vector2& point, const Vector2& centre, float degrees)
{
	if (degrees == 0.0F)
		return point;
	const float radians = degrees * math::Deg2Rad;
	const Vector2 d = point - centre;
	return centre + Vector2{d.x * std::cos(radians) - d.y * std::sin(radians), d.x * std::sin(radians) + d.y * std::cos(radians)};
}

// The picture's part of its texture as (left, top, right, bottom) in 0..1, v down.
Vector4 RegionOf(const SpriteImage* image)
{
	if (image == nullptr || !image->texture || image->regionWidth <= 0 || image->regionHeight <= 0)
		return Vector4{0, 0, 1, 1};
	const auto width = static_cast<float>(image->texture->width());
	const auto height = static_cast<float>(image->texture->height());
	return Vector4{static_cast<float>(image->regionX) / width, static_cast<float>(image->regionY) / height,
		static_cast<float>(image->regionX + image->regionWidth) / width,
		static_cast<float>(image->regionY + image->regionHeight) / height};
}

// Radial fill origins by index: bottom, right, top, left.
float RadialStart(int origin)
{
	constexpr float Pi = std::numbers::pi_v<float>;
	const float starts[4] = {-Pi / 2, 0, Pi / 2, Pi};
	return starts[std::clamp(origin, 0, 3)];
}

}

bool UiRenderer::Initialise(bool gles, const FontFiles& fonts)
{
	const char* kinds[KindCount] = {"", "#define TEXT\n", "#define RADIAL\n", "#define PLAIN\n"};
	for (int pass = 0; pass < 2; ++pass)
		for (int kind = 0; kind < KindCount; ++kind) {
			const std::string defines = std::string(pass == 1 ? "#define DEPTH_ONLY\n" : "") + kinds[kind];
			if (!_shaders[pass][kind].Build("ui", UiVertexSource, defines + UiFragmentSource, gles))
				return false;
		}
	if (!_composite.Build("ui cache", UiVertexSource, CompositeFragmentSource, gles))
		return false;
	_font.Load(fonts);
	// The same filtering and wrapping as a smooth texture's own, less the mipmaps.
	glGenSamplers(1, &_unmipmapped);
	glSamplerParameteri(_unmipmapped, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
	glSamplerParameteri(_unmipmapped, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
	glSamplerParameteri(_unmipmapped, GL_TEXTURE_WRAP_S, GL_REPEAT);
	glSamplerParameteri(_unmipmapped, GL_TEXTURE_WRAP_T, GL_REPEAT);
	glGenVertexArrays(1, &_array);
	glGenBuffers(1, &_buffer);
	glBindVertexArray(_array);
	glBindBuffer(GL_ARRAY_BUFFER, _buffer);
	const auto stride = static_cast<GLsizei>(sizeof(UiVertex));
	const auto attribute = [&](GLuint index, GLint size, std::size_t offset) {
		glEnableVertexAttribArray(index);
		glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offset));
	};
	attribute(0, 2, offsetof(UiVertex, position));
	attribute(1, 2, offsetof(UiVertex, uv));
	attribute(2, 4, offsetof(UiVertex, color));
	attribute(3, 2, offsetof(UiVertex, local));
	glBindVertexArray(0);
	return true;
}

UiRenderer::~UiRenderer()
{
	if (_array == 0)
		return;
	glDeleteVertexArrays(1, &_array);
	glDeleteBuffers(1, &_buffer);
	glDeleteSamplers(1, &_unmipmapped);
	if (_cacheFramebuffer != 0)
		glDeleteFramebuffers(1, &_cacheFramebuffer);
	if (_cacheTexture != 0)
		glDeleteTextures(1, &_cacheTexture);
}

bool UiRenderer::PrepareCameraCanvases(const std::vector<UiDrawItem>& items, const Vector2& screen, float scale,
	const SpriteLibrary& sprites, GlResources& resources)
{
	_screen = screen;
	BuildGroup(items, true, scale, sprites, resources);
	const bool repeats = SameGroup(_vertices, _runs, _lastCameraVertices, _lastCameraRuns);
	if (!repeats) {
		// Copies into the capacity kept from earlier frames.
		_lastCameraVertices = _vertices;
		_lastCameraRuns = _runs;
	}
	// Kept aside while the overlays are laid out (swapped, so nothing is copied or allocated).
	_cameraVertices.swap(_vertices);
	_cameraRuns.swap(_runs);
	return repeats;
}

void UiRenderer::DrawCameraCanvases(bool writeDepth)
{
	_cameraVertices.swap(_vertices);
	_cameraRuns.swap(_runs);
	DrawBuiltGroup(true, writeDepth);
	_cameraVertices.swap(_vertices);
	_cameraRuns.swap(_runs);
}

bool UiRenderer::PrepareOverlays(const std::vector<UiDrawItem>& items, const Vector2& screen, float scale,
	const SpriteLibrary& sprites, GlResources& resources)
{
	_screen = screen;
	BuildGroup(items, false, scale, sprites, resources);
	// Every text of the frame has been laid out by now.
	_layouts.ForgetUnused();
	// Pictures redrawn for a new pixel scale leave their old atlas behind: forget what was read from it.
	if (_pixels.size() > 2 * _pixelsKept + 16) {
		std::erase_if(_pixels, [](const auto& entry) { return entry.second.texture.expired(); });
		_pixelsKept = _pixels.size();
	}
	_overlaysRepeat = SameGroup(_vertices, _runs, _lastVertices, _lastRuns);
	return _overlaysRepeat;
}

void UiRenderer::DrawOverlays() { DrawBuiltGroup(false, false); }

// Items on one canvas plane share their depth, so colours go down in list order with depth writes off
// (no item can fight the one under it), and the plane's depth is written afterwards in one go.
void UiRenderer::BuildGroup(
	const std::vector<UiDrawItem>& items, bool inScene, float scale, const SpriteLibrary& sprites, GlResources& resources)
{
	_batch = Batch{};
	_runStart = 0;
	_vertices.clear();
	_runs.clear();
	for (const UiDrawItem& item : items) {
		if (UiLayer::IsInScene(item) != inScene || item.color.a <= 0.0F || item.screenRect.width <= 0.0F ||
			item.screenRect.height <= 0.0F)
			continue;
		_layer = UiLayer::For(item, _screen);
		if (item.kind == UiDrawItem::Kind::Text)
			DrawText(item);
		else
			DrawImage(item, scale, sprites, resources);
	}
	EndRun();
}

void UiRenderer::DrawBuiltGroup(bool inScene, bool writeDepth)
{
	if (_runs.empty())
		return;
	glViewport(0, 0, static_cast<GLsizei>(_screen.x), static_cast<GLsizei>(_screen.y));
	glDisable(GL_CULL_FACE);
	glEnable(GL_BLEND);
	glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
	glEnable(GL_SCISSOR_TEST);
	if (inScene) {
		glEnable(GL_DEPTH_TEST);
		glDepthFunc(GL_LEQUAL);
		glDepthMask(GL_FALSE);
	} else {
		glDisable(GL_DEPTH_TEST);
	}
	glActiveTexture(GL_TEXTURE0);
	glBindVertexArray(_array);
	glBindBuffer(GL_ARRAY_BUFFER, _buffer);
	if (inScene) {
		glBufferData(
			GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_vertices.size() * sizeof(UiVertex)), _vertices.data(), GL_STREAM_DRAW);
		DrawRuns(false);
	} else {
		DrawOverlayRuns();
	}
	if (inScene && writeDepth) {
		glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
		glDepthMask(GL_TRUE);
		DrawRuns(true);
		glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
	}
	glBindSampler(0, 0);
	glEnable(GL_BLEND);
	glDisable(GL_SCISSOR_TEST);
	glDepthFunc(GL_LESS);
	glDepthMask(GL_TRUE);
	glBindVertexArray(0);
}

// Every run of the group is drawn from the one buffer uploaded for it; state goes to GL only where it changes.
// Runs that cover what is under them completely are drawn without blending in the colour pass.
void UiRenderer::DrawRuns(bool depthOnly)
{
	const Run* previous = nullptr;
	const GlShader* current = nullptr;
	for (const Run& run : _runs) {
		const Batch& batch = run.batch;
		const int kind = static_cast<int>(batch.program);
		const GlShader& shader = _shaders[depthOnly ? 1 : 0][kind];
		if (&shader != current) {
			// Uniforms belong to their program: a new one is sent all of them.
			shader.Use();
			glUniform1i(shader.Uniform("uTexture"), 0);
			current = &shader;
			previous = nullptr;
		}
		if (!previous || previous->batch.layer.clip != batch.layer.clip) {
			const glm::ivec4& clip = batch.layer.clip;
			glScissor(clip.x, clip.y, clip.z, clip.w);
		}
		if (!previous || previous->batch.layer.projection != batch.layer.projection)
			glUniformMatrix4fv(shader.Uniform("uProjection"), 1, GL_FALSE, glm::value_ptr(batch.layer.projection));
		if (batch.program == Program::Radial && (!previous || previous->batch.radial != batch.radial))
			glUniform4f(shader.Uniform("uRadial"), batch.radial.x, batch.radial.y, batch.radial.z, batch.radial.w);
		if (batch.program != Program::Plain) {
			glBindTexture(GL_TEXTURE_2D, batch.texture);
			glBindSampler(0, batch.mipmapped ? 0 : _unmipmapped);
		}
		if (!depthOnly) {
			if (batch.opaque)
				glDisable(GL_BLEND);
			else
				glEnable(GL_BLEND);
		}
		glDrawArrays(GL_TRIANGLES, static_cast<GLint>(run.first), static_cast<GLsizei>(run.count));
		++drawCallCount;
		previous = &run;
	}
}

// An overlay that changed since the last frame goes straight to the screen, as does each frame of an animation;
// the first frame that repeats its predecessor draws it into the cache, and the frames after copy it from
// there while nothing changes.
void UiRenderer::DrawOverlayRuns()
{
	if (!_overlaysRepeat) {
		_cacheHolds = false;
		// Copies into the capacity kept from earlier frames.
		_lastVertices = _vertices;
		_lastRuns = _runs;
	} else if (!_cacheHolds) {
		RedrawCache();
	}
	if (_cacheHolds) {
		DrawCache();
		return;
	}
	glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_vertices.size() * sizeof(UiVertex)), _vertices.data(), GL_STREAM_DRAW);
	DrawRuns(false);
}

// Everything a group's pixels depend on is in its vertices (places, texture coordinates, colours) and runs
// (textures by engine id, programs, projections and clips, which follow the window's size).
bool UiRenderer::SameGroup(const std::vector<UiVertex>& vertices, const std::vector<Run>& runs,
	const std::vector<UiVertex>& lastVertices, const std::vector<Run>& lastRuns)
{
	return vertices.size() == lastVertices.size() && runs == lastRuns &&
		(vertices.empty() || std::memcmp(vertices.data(), lastVertices.data(), vertices.size() * sizeof(UiVertex)) == 0);
}

void UiRenderer::RedrawCache()
{
	const glm::ivec2 size{static_cast<int>(_screen.x), static_cast<int>(_screen.y)};
	if (size.x <= 0 || size.y <= 0)
		return;
	if (size != _cacheSize) {
		if (_cacheTexture == 0) {
			glGenTextures(1, &_cacheTexture);
			glGenFramebuffers(1, &_cacheFramebuffer);
		}
		AllocateTexture(_cacheTexture, GL_RGBA8, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE);
		_cacheSize = size;
	}
	GLint previous = 0;
	glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
	glBindFramebuffer(GL_FRAMEBUFFER, _cacheFramebuffer);
	glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _cacheTexture, 0);
	if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
		glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
		return;
	}
	GLfloat clear[4] = {0, 0, 0, 0};
	glGetFloatv(GL_COLOR_CLEAR_VALUE, clear);
	glDisable(GL_SCISSOR_TEST);
	glClearColor(0, 0, 0, 0);
	glClear(GL_COLOR_BUFFER_BIT);
	glClearColor(clear[0], clear[1], clear[2], clear[3]);
	glEnable(GL_SCISSOR_TEST);
	// Colours blend as on the screen; alpha gathers how much of what is under them the overlays hide.
	glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
	glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_vertices.size() * sizeof(UiVertex)), _vertices.data(), GL_STREAM_DRAW);
	DrawRuns(false);
	glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
	glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
	CoverCachedArea();
	_cacheHolds = true;
}

// The tiles under any overlay quad (inside its clip), merged into rectangles.
void UiRenderer::CoverCachedArea()
{
	_tileCover.Reset(_cacheSize.x, _cacheSize.y, CacheTile);
	for (const Run& run : _runs) {
		const glm::ivec4& clip = run.batch.layer.clip;
		for (std::size_t quad = run.first; quad + 6 <= run.first + run.count; quad += 6) {
			Vector2 low = _vertices[quad].position;
			Vector2 high = low;
			for (std::size_t corner = quad + 1; corner < quad + 6; ++corner) {
				low = glm::min(low, _vertices[corner].position);
				high = glm::max(high, _vertices[corner].position);
			}
			_tileCover.Mark(std::max(low.x, static_cast<float>(clip.x)), std::max(low.y, static_cast<float>(clip.y)),
				std::min(high.x, static_cast<float>(clip.x + clip.z)), std::min(high.y, static_cast<float>(clip.y + clip.w)));
		}
	}
	_cover.clear();
	_coverRectangles = _tileCover.Rectangles();
	for (const glm::ivec4& rectangle : _coverRectangles) {
		const auto x0 = static_cast<float>(rectangle.x);
		const auto y0 = static_cast<float>(rectangle.y);
		const auto x1 = static_cast<float>(rectangle.z);
		const auto y1 = static_cast<float>(rectangle.w);
		const UiVertex corners[4] = {
			{{x0, y0}, {}, {}, {}}, {{x0, y1}, {}, {}, {}}, {{x1, y1}, {}, {}, {}}, {{x1, y0}, {}, {}, {}}};
		for (int index : {0, 1, 2, 0, 2, 3})
			_cover.push_back(corners[index]);
	}
}

void UiRenderer::DrawCache()
{
	if (_cover.empty())
		return;
	glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_cover.size() * sizeof(UiVertex)), _cover.data(), GL_STREAM_DRAW);
	_composite.Use();
	const Matrix4 projection = glm::ortho(0.0F, _screen.x, 0.0F, _screen.y, -1.0F, 1.0F);
	glUniformMatrix4fv(_composite.Uniform("uProjection"), 1, GL_FALSE, glm::value_ptr(projection));
	glUniform1i(_composite.Uniform("uCache"), 0);
	glBindTexture(GL_TEXTURE_2D, _cacheTexture);
	glBindSampler(0, 0);
	glDisable(GL_SCISSOR_TEST);
	glEnable(GL_BLEND);
	glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
	glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(_cover.size()));
	++drawCallCount;
	glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

void UiRenderer::DrawImage(const UiDrawItem& item, float scale, const SpriteLibrary& sprites, GlResources& resources)
{
	const SpriteImage* image = item.sprite.empty() ? nullptr : sprites.TryGet(item.sprite.name);
	if (!item.sprite.empty() && image == nullptr && _missingSprites.insert(item.sprite.name).second)
		Log::Warning("No sprite named \"" + item.sprite.name + "\"; drawing a plain rectangle");
	if (image != nullptr && !image->texture)
		image = nullptr;
	// A picture with no pixel that shows draws nothing.
	const SpritePixels& pixels = image ? PixelsOf(*image) : _plainPixels;
	if (pixels.empty())
		return;
	const bool radial = item.imageType == ImageType::Filled && item.fillMethod == FillMethod::Radial360;
	// A picture without a single see-through pixel, in a fully opaque colour, replaces what is under it.
	const bool opaque = !radial && item.color.a >= 1.0F && (image == nullptr || image->texture->opaque());
	const Batch batch{resources.TextureFor(image ? image->texture : nullptr), image ? image->texture->id() : 0,
		radial      ? Program::Radial
			: image ? Program::Picture
					: Program::Plain,
		radial ? Vector4{1, item.fillAmount, RadialStart(item.fillOrigin), 0} : Vector4{0, 0, 0, 0}, _layer, opaque, true};
	_region = RegionOf(image);
	_regionTexels = image ? Vector2{static_cast<float>(image->width()), static_cast<float>(image->height())} : Vector2{1, 1};
	Vector2 min = item.screenRect.min();
	Vector2 max = item.screenRect.max();
	if (item.preserveAspect && image) {
		const float aspect = static_cast<float>(image->width()) / static_cast<float>(image->height());
		const Vector2 size = max - min;
		const Vector2 fitted = size.x / size.y > aspect ? Vector2{size.y * aspect, size.y} : Vector2{size.x, size.x / aspect};
		min += (size - fitted) * 0.5F;
		max = min + fitted;
	}
	if (item.imageType == ImageType::Filled && !radial) {
		Use(batch);
		DrawLinearFill(item, min, max);
		return;
	}
	const bool sliced = item.imageType == ImageType::Sliced && image &&
		(image->borderLeft + image->borderRight + image->borderTop + image->borderBottom) > 0.0F;
	if (sliced)
		DrawSliced(item, *image, pixels, scale, batch);
	else if (radial)
		DrawPicture(item, nullptr, pixels, min, max, batch);
	else
		DrawPicture(item, image, pixels, min, max, batch);
}

float UiRenderer::TexelsPerPixel(Vector2 min, Vector2 max, Vector2 uvMin, Vector2 uvMax) const
{
	const Vector2 size = glm::abs(max - min);
	const Vector2 texels = glm::abs(uvMax - uvMin) * _regionTexels;
	return std::max(texels.x / std::max(size.x, 1e-6F), texels.y / std::max(size.y, 1e-6F));
}

// A whole picture over min..max. Only the rectangle of its visible pixels is drawn: the quad is cut to them
// plus a margin as wide as smooth sampling reaches at the scale it is shown (one texture pixel, twice the
// reach of the coarsest mip level read when shown smaller), so every drawn pixel samples what it did before.
// Pictures shown at their size or larger are sampled without mipmaps. `image` null leaves the quad whole.
void UiRenderer::DrawPicture(
	const UiDrawItem& item, const SpriteImage* image, const SpritePixels& pixels, Vector2 min, Vector2 max, Batch batch)
{
	const float ratio = TexelsPerPixel(min, max, {0, 0}, {1, 1});
	// A texel or two finer than the screen adds no visible blend of the next level.
	constexpr float FullSize = 1.01F;
	// A texture of crisp pixels keeps its own (nearest) sampling.
	batch.mipmapped = ratio > FullSize || (image != nullptr && !image->texture->smooth()) || batch.program == Program::Radial;
	Use(batch);
	if (image == nullptr) {
		Quad(item, min, max, {0, 0}, {1, 1});
		return;
	}
	constexpr float CutUpTo = 16.0F;
	if (ratio > CutUpTo) {
		Quad(item, min, max, {0, 0}, {1, 1});
		return;
	}
	const float margin = ratio > FullSize ? 2.0F * std::exp2(std::ceil(std::log2(ratio))) : 1.0F;
	const Vector2 texels = _regionTexels;
	// Picture pixels run from the top; sprite coordinates have v growing upwards.
	const Vector2 uvMin{std::max(0.0F, (static_cast<float>(pixels.visibleX) - margin) / texels.x),
		std::max(0.0F, 1.0F - (static_cast<float>(pixels.visibleY + pixels.visibleHeight) + margin) / texels.y)};
	const Vector2 uvMax{std::min(1.0F, (static_cast<float>(pixels.visibleX + pixels.visibleWidth) + margin) / texels.x),
		std::min(1.0F, 1.0F - (static_cast<float>(pixels.visibleY) - margin) / texels.y)};
	Quad(item, min + (max - min) * uvMin, min + (max - min) * uvMax, uvMin, uvMax);
}

void UiRenderer::DrawLinearFill(const UiDrawItem& item, Vector2 min, Vector2 max)
{
	// Fills stay mipmapped: they are few and small.
	const float fill = std::clamp(item.fillAmount, 0.0F, 1.0F);
	const int axis = item.fillMethod == FillMethod::Vertical ? 1 : 0;
	Vector2 uvMin{0, 0};
	Vector2 uvMax{1, 1};
	const float length = max[axis] - min[axis];
	if (item.fillOrigin == 0) {
		max[axis] = min[axis] + length * fill;
		uvMax[axis] = fill;
	} else {
		min[axis] = max[axis] - length * fill;
		uvMin[axis] = 1.0F - fill;
	}
	Quad(item, min, max, uvMin, uvMax);
}

// Nine-slice: corners keep their size (in canvas units), edges stretch one way, the middle both ways.
// A rectangle smaller than its borders shrinks them in proportion. A middle of one solid colour is drawn in
// that colour without sampling (and without blending when it and the item are opaque); patches shown at their
// size or larger are sampled without mipmaps.
void UiRenderer::DrawSliced(
	const UiDrawItem& item, const SpriteImage& image, const SpritePixels& pixels, float scale, const Batch& batch)
{
	const Vector2 min = item.screenRect.min();
	const Vector2 max = item.screenRect.max();
	const Vector2 texture{static_cast<float>(image.width()), static_cast<float>(image.height())};
	const float toScreen = scale / std::max(image.pixelsPerUnit, 1e-3F);
	Vector2 low{image.borderLeft * toScreen, image.borderBottom * toScreen};
	Vector2 high{image.borderRight * toScreen, image.borderTop * toScreen};
	const Vector2 size = max - min;
	for (int axis = 0; axis < 2; ++axis)
		if (low[axis] + high[axis] > size[axis]) {
			const float shrink = size[axis] / (low[axis] + high[axis]);
			low[axis] *= shrink;
			high[axis] *= shrink;
		}
	const float xs[4] = {min.x, min.x + low.x, max.x - high.x, max.x};
	const float ys[4] = {min.y, min.y + low.y, max.y - high.y, max.y};
	const float us[4] = {0, image.borderLeft / texture.x, 1 - image.borderRight / texture.x, 1};
	const float vs[4] = {0, image.borderBottom / texture.y, 1 - image.borderTop / texture.y, 1};
	// The nine patches do not overlap, so they may go down in any order: the borders, then the middle.
	constexpr float FullSize = 1.01F;
	for (const int patch : {0, 1, 2, 3, 5, 6, 7, 8, 4}) {
		const int row = patch / 3;
		const int column = patch % 3;
		if (xs[column + 1] <= xs[column] || ys[row + 1] <= ys[row])
			continue;
		const Vector2 patchMin{xs[column], ys[row]};
		const Vector2 patchMax{xs[column + 1], ys[row + 1]};
		const Vector2 uvMin{us[column], vs[row]};
		const Vector2 uvMax{us[column + 1], vs[row + 1]};
		const bool fullSize = TexelsPerPixel(patchMin, patchMax, uvMin, uvMax) <= FullSize;
		if (patch == 4 && fullSize && pixels.middleColor) {
			const Color& middle = *pixels.middleColor;
			const Color color{item.color.r * middle.r, item.color.g * middle.g, item.color.b * middle.b, item.color.a * middle.a};
			Use(Batch{0, 0, Program::Plain, {0, 0, 0, 0}, _layer, color.a >= 1.0F, false});
			Quad(item, color, patchMin, patchMax, uvMin, uvMax);
			continue;
		}
		Batch own = batch;
		own.mipmapped = !fullSize || !image.texture->smooth();
		Use(own);
		Quad(item, patchMin, patchMax, uvMin, uvMax);
	}
}

void UiRenderer::DrawText(const UiDrawItem& item)
{
	if (!_font.loaded() || item.text.empty() || item.fontSize <= 0.0F)
		return;
	// The glyph atlas has no mipmaps; it keeps its own filtering.
	Use(Batch{_font.texture(), 0, Program::Text, {0, 0, 0, 0}, _layer, false, true});
	_region = Vector4{0, 0, 1, 1};
	const FontFace face = item.font;
	const float baked = _font.bakedSize();
	const float lineRatio = (_font.ascent(face) - _font.descent(face)) / baked;
	const Rect& rect = item.screenRect;
	const TextLayout& layout = _layouts.LayoutOf(
		item, lineRatio, [this, face](char32_t codePoint) { return _font.Advance(face, codePoint) / _font.bakedSize(); });
	if (layout.lines.empty())
		return;
	const float scale = layout.fontSize / baked;
	const float lineHeight = lineRatio * layout.fontSize;
	const float blockHeight = lineHeight * static_cast<float>(layout.lines.size());
	const float vertical = VerticalFraction(item.alignment);
	const float blockTop = vertical >= 1.0F ? rect.y + rect.height
		: vertical <= 0.0F                  ? rect.y + blockHeight
											: rect.y + rect.height * 0.5F + blockHeight * 0.5F;
	// The effect goes down first, so the glyphs sit on top of it: eight offset copies make an outline,
	// one copy down and to the right a shadow.
	std::array<Vector2, 8> offsets{};
	std::size_t offsetCount = 0;
	const float distance = item.effectDistance * (layout.fontSize / item.fontSize);
	if (item.effect == TextEffect::Outline && distance > 0.0F)
		for (int i = 0; i < 8; ++i) {
			const float angle = static_cast<float>(i) * std::numbers::pi_v<float> / 4.0F;
			offsets[offsetCount++] = {std::cos(angle) * distance, std::sin(angle) * distance};
		}
	else if (item.effect == TextEffect::Shadow && distance > 0.0F)
		offsets[offsetCount++] = {distance * 0.5F, -distance};
	for (std::size_t pass = 0; pass <= offsetCount; ++pass) {
		const bool glyphs = pass == offsetCount;
		const Vector2 shift = glyphs ? Vector2{0, 0} : offsets[pass];
		const Color& color = glyphs ? item.color : item.effectColor;
		for (std::size_t line = 0; line < layout.lines.size(); ++line) {
			const float width = layout.lineWidths[line] * layout.fontSize;
			float pen = rect.x + (rect.width - width) * HorizontalFraction(item.alignment) + shift.x;
			const float baseline = blockTop - _font.ascent(face) * scale - lineHeight * static_cast<float>(line) + shift.y;
			for (char32_t codePoint : layout.lines[line]) {
				const GlyphQuad& glyph = _font.Glyph(face, codePoint);
				if (glyph.x1 > glyph.x0)
					Quad(item, color, {pen + glyph.x0 * scale, baseline + glyph.y0 * scale},
						{pen + glyph.x1 * scale, baseline + glyph.y1 * scale}, {glyph.u0, 1.0F - glyph.v1},
						{glyph.u1, 1.0F - glyph.v0});
				pen += glyph.advance * scale;
			}
		}
	}
}

void UiRenderer::Quad(const UiDrawItem& item, Vector2 min, Vector2 max, Vector2 uvMin, Vector2 uvMax)
{
	Quad(item, item.color, min, max, uvMin, uvMax);
}

void UiRenderer::Quad(const UiDrawItem& item, const Color& color, Vector2 min, Vector2 max, Vector2 uvMin, Vector2 uvMax)
{
	const Rect& rect = item.screenRect;
	const Vector2 centre = rect.center();
	const auto corner = [&](float x, float y, float u, float v) {
		const Vector2 local{(x - rect.x) / rect.width, (y - rect.y) / rect.height};
		// Textures are stored top row first; sprite coordinates have v growing upwards.
		const Vector2 uv{_region.x + u * (_region.z - _region.x), _region.y + (1.0F - v) * (_region.w - _region.y)};
		return UiVertex{Rotate({x, y}, centre, item.rotation), uv, color, local};
	};
	const UiVertex corners[4] = {corner(min.x, min.y, uvMin.x, uvMin.y), corner(min.x, max.y, uvMin.x, uvMax.y),
		corner(max.x, max.y, uvMax.x, uvMax.y), corner(max.x, min.y, uvMax.x, uvMin.y)};
	for (int index : {0, 1, 2, 0, 2, 3})
		_vertices.push_back(corners[index]);
}

const SpritePixels& UiRenderer::PixelsOf(const SpriteImage& image)
{
	const PixelsKey key{image.texture->id(), image.regionX, image.regionY, image.regionWidth, image.regionHeight,
		image.borderLeft, image.borderBottom, image.borderRight, image.borderTop};
	auto found = _pixels.find(key);
	if (found == _pixels.end())
		found = _pixels.emplace(key, PixelsEntry{image.texture, SpritePixels::Of(image)}).first;
	return found->second.pixels;
}

void UiRenderer::Use(const Batch& batch)
{
	if (batch == _batch)
		return;
	EndRun();
	_batch = batch;
}

void UiRenderer::EndRun()
{
	if (_vertices.size() > _runStart)
		_runs.push_back({_batch, _runStart, _vertices.size() - _runStart});
	_runStart = _vertices.size();
}

}
