#include "SceneRenderer.h"

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/RenderModel.h"
#include "engine/Runtime.h"
#include "engine/render/DecalProjector.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Texture.h"

#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <cstddef>
#include <limits>
#include <optional>
#include <string>

namespace engine::sdl {

namespace {

// Every mesh is drawn instanced: each instance brings its world matrix, the inverse transpose that turns its
// normals and its colour. The farm is flat-shaded (each face has its own corners and normal, and one colour)
// and lit by one sun, so the lit colour is worked out at the corners and only interpolated across a face: the
// same picture as lighting every pixel, for one value carried to each pixel instead of two. Texture
// coordinates are moved and flipped at the corners too (textures are stored top row first, while mesh
// coordinates have v growing upwards; hence 1 - v).
const char* MeshVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in mat4 aModel;
layout(location = 8) in mat3 aNormalMatrix;
layout(location = 11) in vec4 aInstanceColor;
uniform mat4 uViewProjection;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
#ifdef ALBEDO
uniform vec4 uAlbedoTransform;
out vec2 vAlbedoUv;
#endif
#ifdef DETAIL
uniform vec4 uDetailTransform;
out vec2 vDetailUv;
#endif
out vec4 vShade;
vec2 MapUv(vec4 transform) {
	vec2 uv = aUv * transform.zw + transform.xy;
	return vec2(uv.x, 1.0 - uv.y);
}
void main() {
	vec3 normal = normalize(aNormalMatrix * aNormal);
	vec3 light = uAmbient + uLightColor * max(dot(normal, -uLightDirection), 0.0);
	vec4 color = aColor * aInstanceColor;
	vShade = vec4(color.rgb * light, color.a);
#ifdef ALBEDO
	vAlbedoUv = MapUv(uAlbedoTransform);
#endif
#ifdef DETAIL
	vDetailUv = MapUv(uDetailTransform);
#endif
	gl_Position = uViewProjection * (aModel * vec4(aPosition, 1.0));
}
)";

// Meshes without textures (most of the farm) take the variant that samples nothing, and those with an albedo
// map but no detail map the one that samples once: the same picture for fewer instructions a pixel. The
// textures tint the lit colour (light, colour and texels only multiply, so the order does not matter).
const char* MeshFragment = R"(
in vec4 vShade;
#ifdef ALBEDO
uniform sampler2D uAlbedo;
in vec2 vAlbedoUv;
#endif
#ifdef DETAIL
uniform sampler2D uDetail;
in vec2 vDetailUv;
#endif
out vec4 fragColor;
void main() {
	vec4 surface = vShade;
#ifdef ALBEDO
	surface *= texture(uAlbedo, vAlbedoUv);
#endif
#ifdef DETAIL
	surface *= texture(uDetail, vDetailUv);
#endif
	fragColor = surface;
}
)";

const char* BillboardVertexSource = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
out vec2 vUv;
out vec4 vColor;
void main() {
	vUv = aUv;
	vColor = aColor;
	gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// Blob shadows and untextured particles are soft round blobs that fade to their rim, worked out from the
// corner coordinates alone; textured particles sample their picture. Each is its own program (the software
// rasteriser would pay both sides of a branch on every pixel), and neither discards: a blended pixel of no
// alpha leaves the colour as it was, and without a discard the depth test can run before the shading.
const char* BillboardFragment = R"(
in vec2 vUv;
in vec4 vColor;
#ifndef SOFT
uniform sampler2D uTexture;
#endif
out vec4 fragColor;
void main() {
#ifdef SOFT
	float r = length(vUv - vec2(0.5)) * 2.0;
	fragColor = vec4(vColor.rgb, vColor.a * (1.0 - smoothstep(0.35, 1.0, r)));
#else
	fragColor = vColor * texture(uTexture, vec2(vUv.x, 1.0 - vUv.y));
#endif
}
)";

// A batch's look as the bytes its pixels depend on: its mesh and textures by content keys and ids (which
// change with what they hold) and the textures' transforms.
struct Look {
	std::uint64_t mesh = 0;
	std::uint64_t albedo = 0;
	std::uint64_t detail = 0;
	Vector4 albedoTransform{0, 0, 1, 1};
	Vector4 detailTransform{0, 0, 1, 1};
};
static_assert(sizeof(Look) == 3 * sizeof(std::uint64_t) + 2 * sizeof(Vector4), "signed byte for byte: no padding");

Look LookOf(const MeshBatch& batch)
{
	return {batch.mesh->contentKey(), batch.albedo ? batch.albedo->id() : 0, batch.detail ? batch.detail->id() : 0,
		batch.albedoTransform, batch.detailTransform};
}

// Corner `index` (0 to 7) of the box from `low` to `high`: its bits pick the high side along x, y and z.
Vector3 Corner(const Vector3& low, const Vector3& high, int index)
{
	return {index & 1 ? high.x : low.x, index & 2 ? high.y : low.y, index & 4 ? high.z : low.z};
}

// The pixels (left, bottom, right, top) a box from `low` to `high` can cover seen through `toClip`, a pixel
// wider all round; nothing when some of it lies behind the eye, where its projection has no bound.
std::optional<Vector4> ScreenBounds(const Matrix4& toClip, const Vector3& low, const Vector3& high, const Vector2& size)
{
	Vector2 least{std::numeric_limits<float>::max()};
	Vector2 most{std::numeric_limits<float>::lowest()};
	for (int corner = 0; corner < 8; ++corner) {
		const Vector3 point = Corner(low, high, corner);
		const glm::vec4 clip = toClip * glm::vec4(point, 1.0F);
		if (clip.w <= 1e-5F)
			return std::nullopt;
		const Vector2 pixel = (Vector2{clip.x, clip.y} / clip.w * 0.5F + 0.5F) * size;
		least = glm::min(least, pixel);
		most = glm::max(most, pixel);
	}
	return Vector4{least.x - 1.0F, least.y - 1.0F, most.x + 1.0F, most.y + 1.0F};
}

struct Box {
	Vector3 low;
	Vector3 high;
};

// The world box around a mesh's bounds placed by `world`.
Box WorldBox(const Matrix4& world, const Vector3& low, const Vector3& high)
{
	Box box{Vector3{std::numeric_limits<float>::max()}, Vector3{std::numeric_limits<float>::lowest()}};
	for (int corner = 0; corner < 8; ++corner) {
		const Vector3 point = Corner(low, high, corner);
		const Vector3 placed = Vector3(world * glm::vec4(point, 1.0F));
		box.low = glm::min(box.low, placed);
		box.high = glm::max(box.high, placed);
	}
	return box;
}

// Where two rectangles (left, bottom, right, top) overlap; empty (right <= left or top <= bottom) when nowhere.
Vector4 Overlap(const Vector4& a, const Vector4& b)
{
	return Vector4{std::max(a.x, b.x), std::max(a.y, b.y), std::min(a.z, b.z), std::min(a.w, b.w)};
}

// Tiles of the still layer's depth copy: small enough to follow an animal's outline, large enough to keep the
// rectangles (one blit each) few.
constexpr int MovingTile = 16;

// The software rasteriser draws what it has been handed on its own threads from a flush on, while the
// program goes on handing it more: meshes handed over in pieces of this many triangles are drawn while the
// next piece is being prepared, rather than all at the end of the frame while the program waits. (A GPU
// takes a few flushes a frame in its stride.)
constexpr std::size_t FlushTriangles = 5000;

// Whether no rectangle of one list (left, bottom, right, top; the far edges not included) meets one of the other.
bool Apart(const std::vector<glm::ivec4>& some, const std::vector<glm::ivec4>& others)
{
	for (const glm::ivec4& a : some)
		for (const glm::ivec4& b : others)
			if (a.x < b.z && b.x < a.z && a.y < b.w && b.y < a.w)
				return false;
	return true;
}

}

bool SceneRenderer::Initialise(bool gles)
{
	_resources.Initialise();
	const std::string both = "#define ALBEDO\n#define DETAIL\n";
	const std::string albedo = "#define ALBEDO\n";
	if (!_meshShader.Build("mesh", both + MeshVertex, both + MeshFragment, gles) ||
		!_albedoMeshShader.Build("albedo mesh", albedo + MeshVertex, albedo + MeshFragment, gles) ||
		!_flatMeshShader.Build("flat mesh", MeshVertex, MeshFragment, gles) ||
		!_billboardShader.Build("billboard", BillboardVertexSource, BillboardFragment, gles) ||
		!_blobShader.Build("blob", BillboardVertexSource, std::string("#define SOFT\n") + BillboardFragment, gles))
		return false;
	glGenBuffers(1, &_instanceBuffer);
	glGenVertexArrays(1, &_billboardArray);
	glGenBuffers(1, &_billboardBuffer);
	glBindVertexArray(_billboardArray);
	glBindBuffer(GL_ARRAY_BUFFER, _billboardBuffer);
	const auto stride = static_cast<GLsizei>(sizeof(BillboardVertex));
	glEnableVertexAttribArray(0);
	glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(BillboardVertex, position)));
	glEnableVertexAttribArray(1);
	glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(BillboardVertex, uv)));
	glEnableVertexAttribArray(2);
	glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(BillboardVertex, color)));
	glBindVertexArray(0);
	return true;
}

SceneRenderer::~SceneRenderer()
{
	if (_billboardArray == 0)
		return;
	glDeleteVertexArrays(1, &_billboardArray);
	glDeleteBuffers(1, &_billboardBuffer);
	glDeleteBuffers(1, &_instanceBuffer);
}

// A view that repeats the last frame's (the lobby while the player looks, a paused level) is copied from the
// cache rather than drawn again: the software rasteriser fills a pixel of a copy for less than one of the farm.
// Overlays that repeat too are drawn into the cache once, so such a frame is a single copy.
bool SceneRenderer::DrawView(
	Runtime& runtime, const Vector2& size, const InView& inView, bool cacheable, const Overlays& overlays)
{
	const Camera* camera = Camera::TryGetMain(runtime);
	const RenderModel& model = runtime.render();
	const Color background = camera ? camera->backgroundColor() : model.skyColor();
	const auto width = static_cast<GLsizei>(size.x);
	const auto height = static_cast<GLsizei>(size.y);
	Matrix4 viewProjection{1.0F};
	if (camera != nullptr) {
		viewProjection = camera->projectionMatrix() * camera->worldToCameraMatrix();
		PrepareMeshes(runtime, camera->transform().position());
		PrepareShadows(runtime);
	} else {
		_meshRenderers.clear();
		_batcher.Build(_meshRenderers, Vector3{});
		_instanceData.clear();
		_shadows.clear();
	}
	SignScene(model, size, background, viewProjection);
	SortStillBatches(model, size, background, viewProjection);
	const Matrix4* view = camera ? &viewProjection : nullptr;
	// A view of nothing but its clear colour is cheaper cleared than copied.
	const bool empty = _batcher.batches().empty() && _shadows.empty();
	const SceneCache::Step step = _cache.Decide(inView.repeats, cacheable && !empty);
	const bool fill =
		step == SceneCache::Step::Fill || (step == SceneCache::Step::Copy && _cache.holdsOverlays() && !overlays.repeats);
	if (step != SceneCache::Step::Draw && (!fill || _cache.BeginFill(width, height))) {
		if (fill) {
			glViewport(0, 0, width, height);
			DrawScene(model, background, view);
			inView.draw();
			_cache.EndFill();
		}
		if (overlays.repeats && !_cache.holdsOverlays() && _cache.BeginOverlays()) {
			overlays.draw();
			_cache.EndOverlays();
		}
		_cache.Copy();
		return _cache.holdsOverlays();
	}
	// The canvases in the view would need the still part's depths wherever they are: with any, the whole view
	// is drawn.
	bool overlaysDrawn = false;
	if (camera == nullptr || !inView.empty ||
		!DrawOverStillLayer(runtime, model, size, background, viewProjection, overlays, overlaysDrawn)) {
		glViewport(0, 0, width, height);
		DrawScene(model, background, view);
	}
	inView.draw();
	return overlaysDrawn;
}

// Everything the scene's pixels depend on: the view, the light, every batch's look and instances, the shadows.
// Meshes and textures are named by their content keys and ids, which change with what they hold.
void SceneRenderer::SignScene(
	const RenderModel& model, const Vector2& size, const Color& background, const Matrix4& viewProjection)
{
	_cache.BeginSignature();
	_cache.Sign(size);
	_cache.Sign(background);
	_cache.Sign(viewProjection);
	_cache.Sign(model.light());
	_cache.Sign(model.ambientColor());
	for (const MeshBatch& batch : _batcher.batches()) {
		_cache.Sign(LookOf(batch));
		const std::size_t span[3] = {batch.first, batch.count, batch.translucent ? 1U : 0U};
		_cache.Sign(span, 3);
	}
	_cache.Sign(_instanceData.data(), _instanceData.size());
	_cache.Sign(_shadows.data(), _shadows.size());
}

// Sorts this frame's batches into still and moving ones (see StillLayer), the still part's signature opened
// with the view and the light its pixels depend on.
void SceneRenderer::SortStillBatches(
	const RenderModel& model, const Vector2& size, const Color& background, const Matrix4& viewProjection)
{
	_still.BeginFrame();
	Signature& signature = _still.signature();
	signature.Sign(size);
	signature.Sign(background);
	signature.Sign(viewProjection);
	signature.Sign(model.light());
	signature.Sign(model.ambientColor());
	_stillBatches.clear();
	for (const MeshBatch& batch : _batcher.batches()) {
		const Look look = LookOf(batch);
		const InstanceData* instances = _instanceData.data() + batch.first;
		const bool still = _still.Classify(&look, sizeof look, instances, batch.count * sizeof(InstanceData), batch.translucent);
		_stillBatches.push_back(still ? 1 : 0);
	}
	// A blob shadow stands still with what casts it, and the still ones are blended into the layer over the
	// ground they lie on. What moves stands on the ground, over the shadows: drawn over the layer later, it
	// covers a still shadow exactly where, drawn first, it would have hidden it. A shadow's look, one number,
	// is shorter than any batch's, so a shadow is never taken for a batch.
	const std::uint64_t shadowLook = 0;
	_stillShadows.clear();
	_movingShadows.clear();
	for (std::size_t quad = 0; quad + 6 <= _shadows.size(); quad += 6) {
		const bool still = _still.Classify(&shadowLook, sizeof shadowLook, &_shadows[quad], 6 * sizeof(BillboardVertex), false);
		std::vector<BillboardVertex>& into = still ? _stillShadows : _movingShadows;
		into.insert(into.end(), _shadows.begin() + static_cast<std::ptrdiff_t>(quad),
			_shadows.begin() + static_cast<std::ptrdiff_t>(quad + 6));
	}
}

// The layer pays when what stands still covers the screen at least once over (a copy of it costs about one
// layer of pixels), and the depth copy under what is drawn over it (what moves, its shadows, the particles)
// touches at most half the screen. The tiles under those are kept in _depthCover.
bool SceneRenderer::StillLayerPays(Runtime& runtime, const Vector2& size, const Matrix4& viewProjection)
{
	const Camera* camera = Camera::TryGetMain(runtime);
	if (camera == nullptr)
		return false;
	const std::vector<MeshBatch>& batches = _batcher.batches();
	const std::vector<MeshInstance>& instances = _batcher.instances();
	const Vector4 screen{0.0F, 0.0F, size.x, size.y};
	const auto bounds = [&](const Vector3& low, const Vector3& high) {
		return ScreenBounds(viewProjection, low, high, size).value_or(screen);
	};
	float stillArea = 0.0F;
	for (std::size_t index = 0; index < batches.size(); ++index) {
		if (_stillBatches[index] == 0)
			continue;
		const MeshBatch& batch = batches[index];
		for (std::size_t at = batch.first; at < batch.first + batch.count; ++at) {
			const Box box = WorldBox(instances[at].world, batch.mesh->boundsMin(), batch.mesh->boundsMax());
			const Vector4 shown = Overlap(bounds(box.low, box.high), screen);
			stillArea += std::max(shown.z - shown.x, 0.0F) * std::max(shown.w - shown.y, 0.0F);
		}
	}
	if (stillArea < size.x * size.y)
		return false;
	_depthCover.Reset(static_cast<int>(size.x), static_cast<int>(size.y), MovingTile);
	const auto cover = [&](const Vector3& low, const Vector3& high) {
		const Vector4 shown = bounds(low, high);
		_depthCover.Mark(shown.x, shown.y, shown.z, shown.w);
	};
	for (std::size_t index = 0; index < batches.size(); ++index) {
		if (_stillBatches[index] != 0)
			continue;
		const MeshBatch& batch = batches[index];
		for (std::size_t at = batch.first; at < batch.first + batch.count; ++at) {
			const Box box = WorldBox(instances[at].world, batch.mesh->boundsMin(), batch.mesh->boundsMax());
			cover(box.low, box.high);
		}
	}
	for (std::size_t quad = 0; quad + 6 <= _movingShadows.size(); quad += 6) {
		Box box{_movingShadows[quad].position, _movingShadows[quad].position};
		for (std::size_t corner = quad + 1; corner < quad + 6; ++corner) {
			box.low = glm::min(box.low, _movingShadows[corner].position);
			box.high = glm::max(box.high, _movingShadows[corner].position);
		}
		cover(box.low, box.high);
	}
	const Vector3 right = camera->transform().right();
	const Vector3 up = camera->transform().up();
	runtime.render().CollectParticleSystems(_particleSystems);
	for (const ParticleSystem* system : _particleSystems)
		for (const Particle& particle : system->particles()) {
			const Vector3 reach = (glm::abs(right) + glm::abs(up)) * (particle.size * 0.5F);
			cover(particle.position - reach, particle.position + reach);
		}
	return _depthCover.markedTiles() * 2 <= _depthCover.tiles();
}

// What stands still is copied from the still layer (drawn into it again when it changed), with its depths
// under whatever moves; then what moves and the shadows are drawn over it as usual. False (nothing drawn)
// when the layer does not pay this frame or cannot be had.
bool SceneRenderer::DrawOverStillLayer(Runtime& runtime, const RenderModel& model, const Vector2& size, const Color& background,
	const Matrix4& viewProjection, const Overlays& overlays, bool& overlaysDrawn)
{
	if (_still.disabled() || !StillLayerPays(runtime, size, viewProjection))
		return false;
	const auto width = static_cast<GLsizei>(size.x);
	const auto height = static_cast<GLsizei>(size.y);
	if (!_still.holds()) {
		if (!_still.BeginFill(width, height))
			return false;
		glViewport(0, 0, width, height);
		Clear(background);
		// The layer keeps its rows in the screen's order, so its copy to the screen is a plain memory copy.
		const Matrix4 upsideDown = ScreenTarget::UpsideDown(viewProjection);
		DrawMeshes(model, upsideDown, Part::Still, true);
		DrawShadows(_stillShadows, upsideDown);
		_still.EndFill();
	}
	glViewport(0, 0, width, height);
	const std::vector<glm::ivec4>& under = _depthCover.Rectangles();
	_still.CopyUnder(under);
	// Overlays that lie apart from all that is drawn over the layer come out the same drawn now as at the end
	// of the frame: drawn now, the rasteriser composites them while the moving meshes are being prepared.
	if (overlays.area != nullptr && Apart(*overlays.area, under)) {
		overlays.draw();
		glFlush();
		glViewport(0, 0, width, height);
		overlaysDrawn = true;
	}
	DrawMeshes(model, viewProjection, Part::Moving);
	DrawShadows(_movingShadows, viewProjection);
	return true;
}

void SceneRenderer::Clear(const Color& background)
{
	glDisable(GL_SCISSOR_TEST);
	glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
	glDepthMask(GL_TRUE);
	glClearColor(background.r, background.g, background.b, 1.0F);
	// The stencil (unused) is cleared with the depths, so each depth pixel is written whole rather than
	// merged with the stencil it shares its bytes with.
	glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void SceneRenderer::DrawScene(const RenderModel& model, const Color& background, const Matrix4* viewProjection)
{
	Clear(background);
	if (viewProjection == nullptr)
		return;
	DrawMeshes(model, *viewProjection);
	DrawShadows(_shadows, *viewProjection);
}

bool SceneRenderer::HasParticles(Runtime& runtime)
{
	runtime.render().CollectParticleSystems(_particleSystems);
	return std::any_of(_particleSystems.begin(), _particleSystems.end(),
		[](const ParticleSystem* system) { return !system->particles().empty(); });
}

void SceneRenderer::DrawTransparent(Runtime& runtime)
{
	if (const Camera* camera = Camera::TryGetMain(runtime)) {
		const Matrix4 viewProjection = camera->projectionMatrix() * camera->worldToCameraMatrix();
		DrawParticles(runtime, viewProjection, camera->transform().right(), camera->transform().up());
	}
	_resources.Collect();
}

void SceneRenderer::SetUpMeshShader(const GlShader& shader, const RenderModel& model, const Matrix4& viewProjection)
{
	const DirectionalLight& light = model.light();
	shader.Use();
	glUniformMatrix4fv(shader.Uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection));
	glUniform3f(shader.Uniform("uLightDirection"), light.direction.x, light.direction.y, light.direction.z);
	glUniform3f(shader.Uniform("uLightColor"), light.color.r * light.intensity, light.color.g * light.intensity,
		light.color.b * light.intensity);
	glUniform3f(shader.Uniform("uAmbient"), model.ambientColor().r, model.ambientColor().g, model.ambientColor().b);
}

void SceneRenderer::PrepareMeshes(Runtime& runtime, const Vector3& eye)
{
	runtime.render().CollectMeshRenderers(_meshRenderers);
	_batcher.Build(_meshRenderers, eye);
	_instanceData.clear();
	for (const MeshInstance& instance : _batcher.instances()) {
		InstanceData data{};
		const glm::mat3 normalMatrix = glm::inverseTranspose(glm::mat3(instance.world));
		std::copy_n(glm::value_ptr(instance.world), 16, data.model);
		std::copy_n(glm::value_ptr(normalMatrix), 9, data.normal);
		const float color[4] = {instance.color.r, instance.color.g, instance.color.b, instance.color.a};
		std::copy_n(color, 4, data.color);
		_instanceData.push_back(data);
	}
}

// The instances of every batch go up in one buffer; each batch points its mesh's per-instance attributes at
// its own stretch of it and is drawn with one call.
void SceneRenderer::DrawMeshes(const RenderModel& model, const Matrix4& viewProjection, Part part, bool upsideDown)
{
	if (_batcher.batches().empty())
		return;
	glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
	glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_instanceData.size() * sizeof(InstanceData)), _instanceData.data(),
		GL_STREAM_DRAW);

	glEnable(GL_DEPTH_TEST);
	glDepthMask(GL_TRUE);
	glEnable(GL_CULL_FACE);
	// Left-handed world and camera: front faces wind clockwise on screen.
	glFrontFace(upsideDown ? GL_CCW : GL_CW);
	glCullFace(GL_BACK);
	// Opaque batches come first and need no blending: the colour buffer is only written, never read back.
	glDisable(GL_BLEND);
	glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
	SetUpMeshShader(_flatMeshShader, model, viewProjection);
	SetUpMeshShader(_albedoMeshShader, model, viewProjection);
	glUniform1i(_albedoMeshShader.Uniform("uAlbedo"), 0);
	SetUpMeshShader(_meshShader, model, viewProjection);
	glUniform1i(_meshShader.Uniform("uAlbedo"), 0);
	glUniform1i(_meshShader.Uniform("uDetail"), 1);
	const GlShader* current = &_meshShader;
	bool blending = false;
	std::size_t handed = 0;
	for (std::size_t index = 0; index < _batcher.batches().size(); ++index) {
		const MeshBatch& batch = _batcher.batches()[index];
		if (part != Part::All && (_stillBatches[index] != 0) != (part == Part::Still))
			continue;
		if (batch.translucent && !blending) {
			glEnable(GL_BLEND);
			blending = true;
		}
		const GlShader& shader = batch.detail ? _meshShader : batch.albedo ? _albedoMeshShader : _flatMeshShader;
		if (&shader != current) {
			shader.Use();
			current = &shader;
		}
		if (batch.albedo || batch.detail) {
			const glm::vec4& albedo = batch.albedoTransform;
			glUniform4f(shader.Uniform("uAlbedoTransform"), albedo.x, albedo.y, albedo.z, albedo.w);
			glActiveTexture(GL_TEXTURE0);
			glBindTexture(GL_TEXTURE_2D, _resources.TextureFor(batch.albedo));
		}
		if (batch.detail) {
			const glm::vec4& detail = batch.detailTransform;
			glUniform4f(shader.Uniform("uDetailTransform"), detail.x, detail.y, detail.z, detail.w);
			glActiveTexture(GL_TEXTURE1);
			glBindTexture(GL_TEXTURE_2D, _resources.TextureFor(batch.detail));
		}
		const GlResources::MeshBuffers& buffers = _resources.MeshFor(batch.mesh);
		glBindVertexArray(buffers.vertexArray);
		glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
		PointInstanceAttributes(batch.first * sizeof(InstanceData));
		glDrawElementsInstanced(GL_TRIANGLES, buffers.indexCount, GL_UNSIGNED_INT, nullptr, static_cast<GLsizei>(batch.count));
		++drawCallCount;
		handed += static_cast<std::size_t>(buffers.indexCount / 3) * batch.count;
		if (handed >= FlushTriangles) {
			glFlush();
			handed = 0;
		}
	}
	glEnable(GL_BLEND);
	glActiveTexture(GL_TEXTURE0);
	glBindVertexArray(0);
}

void SceneRenderer::PointInstanceAttributes(std::size_t offset)
{
	const auto stride = static_cast<GLsizei>(sizeof(InstanceData));
	const auto attribute = [&](GLuint index, GLint size, std::size_t at) {
		glEnableVertexAttribArray(index);
		glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offset + at));
		glVertexAttribDivisor(index, 1);
	};
	for (GLuint column = 0; column < 4; ++column)
		attribute(4 + column, 4, offsetof(InstanceData, model) + column * 4 * sizeof(float));
	for (GLuint column = 0; column < 3; ++column)
		attribute(8 + column, 3, offsetof(InstanceData, normal) + column * 3 * sizeof(float));
	attribute(11, 4, offsetof(InstanceData, color));
}

void SceneRenderer::PrepareShadows(Runtime& runtime)
{
	std::vector<BillboardVertex>& vertices = _shadows;
	vertices.clear();
	runtime.render().CollectDecals(_decals);
	for (DecalProjector* decal : _decals) {
		if (!decal->isVisible())
			continue;
		// Lifted a little over the ground so the blob never fights the floor for depth.
		const Vector3 centre = decal->transform().position() + Vector3{0, 0.01F, 0};
		const Vector3 x{decal->size().x * 0.5F, 0, 0};
		const Vector3 z{0, 0, decal->size().y * 0.5F};
		Color color = decal->color();
		color.a = decal->DrawnAlpha();
		const BillboardVertex corners[4] = {{centre - x - z, {0, 0}, color}, {centre - x + z, {0, 1}, color},
			{centre + x + z, {1, 1}, color}, {centre + x - z, {1, 0}, color}};
		for (int index : {0, 1, 2, 0, 2, 3})
			vertices.push_back(corners[index]);
	}
}

void SceneRenderer::DrawShadows(const std::vector<BillboardVertex>& shadows, const Matrix4& viewProjection)
{
	DrawBillboards(shadows, _resources.white(), viewProjection, true);
}

void SceneRenderer::DrawParticles(Runtime& runtime, const Matrix4& viewProjection, const Vector3& right, const Vector3& up)
{
	runtime.render().CollectParticleSystems(_particleSystems);
	for (ParticleSystem* system : _particleSystems) {
		std::vector<BillboardVertex>& vertices = _billboards;
		vertices.clear();
		for (const Particle& particle : system->particles()) {
			const Vector3 x = right * (particle.size * 0.5F);
			const Vector3 y = up * (particle.size * 0.5F);
			const Vector3& p = particle.position;
			const BillboardVertex corners[4] = {{p - x - y, {0, 0}, particle.color}, {p - x + y, {0, 1}, particle.color},
				{p + x + y, {1, 1}, particle.color}, {p + x - y, {1, 0}, particle.color}};
			for (int index : {0, 1, 2, 0, 2, 3})
				vertices.push_back(corners[index]);
		}
		const auto& texture = system->settings().texture;
		DrawBillboards(vertices, _resources.TextureFor(texture), viewProjection, texture == nullptr);
	}
}

void SceneRenderer::DrawBillboards(
	const std::vector<BillboardVertex>& vertices, GLuint texture, const Matrix4& viewProjection, bool soft)
{
	if (vertices.empty())
		return;
	glDisable(GL_CULL_FACE);
	glEnable(GL_DEPTH_TEST);
	glDepthMask(GL_FALSE);
	glEnable(GL_BLEND);
	glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
	const GlShader& shader = soft ? _blobShader : _billboardShader;
	shader.Use();
	glUniformMatrix4fv(shader.Uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection));
	if (!soft) {
		glUniform1i(shader.Uniform("uTexture"), 0);
		glActiveTexture(GL_TEXTURE0);
		glBindTexture(GL_TEXTURE_2D, texture);
	}
	glBindVertexArray(_billboardArray);
	glBindBuffer(GL_ARRAY_BUFFER, _billboardBuffer);
	glBufferData(
		GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(BillboardVertex)), vertices.data(), GL_STREAM_DRAW);
	glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
	++drawCallCount;
	glBindVertexArray(0);
	glDepthMask(GL_TRUE);
}

}
