#include "SceneRenderer.h"

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/RenderModel.h"
#include "engine/Runtime.h"
#include "engine/render/DecalProjector.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"

#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <cstddef>
#include <optional>
#include <string>

namespace engine::sdl {

namespace {

const char* MeshVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform mat3 uNormalMatrix;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
void main() {
	vNormal = uNormalMatrix * aNormal;
	vUv = aUv;
	vColor = aColor;
	gl_Position = uViewProjection * uModel * vec4(aPosition, 1.0);
}
)";

// Textures are stored top row first, while mesh coordinates have v growing upwards; hence 1 - v.
const char* MeshFragment = R"(
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
uniform vec4 uColor;
uniform sampler2D uAlbedo;
uniform sampler2D uDetail;
uniform vec4 uAlbedoTransform;
uniform vec4 uDetailTransform;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
out vec4 fragColor;
vec4 Sample(sampler2D map, vec4 transform) {
	vec2 uv = vUv * transform.zw + transform.xy;
	return texture(map, vec2(uv.x, 1.0 - uv.y));
}
void main() {
	vec4 surface = Sample(uAlbedo, uAlbedoTransform) * Sample(uDetail, uDetailTransform) * uColor * vColor;
	float diffuse = max(dot(normalize(vNormal), -uLightDirection), 0.0);
	fragColor = vec4(surface.rgb * (uAmbient + uLightColor * diffuse), surface.a);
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

// Soft mode draws a round blob that fades to its rim (shadows and untextured particles).
const char* BillboardFragment = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
uniform int uSoft;
out vec4 fragColor;
void main() {
	vec4 color = vColor * texture(uTexture, vec2(vUv.x, 1.0 - vUv.y));
	if (uSoft == 1) {
		float r = length(vUv - vec2(0.5)) * 2.0;
		color.a *= 1.0 - smoothstep(0.35, 1.0, r);
	}
	if (color.a <= 0.003) discard;
	fragColor = color;
}
)";

void SetTransform(GLint location, const Vector2& offset, const Vector2& scale)
{
	glUniform4f(location, offset.x, offset.y, scale.x, scale.y);
}

}

bool SceneRenderer::Initialise(bool gles)
{
	_resources.Initialise();
	if (!_meshShader.Build("mesh", MeshVertex, MeshFragment, gles) ||
		!_billboardShader.Build("billboard", BillboardVertexSource, BillboardFragment, gles))
		return false;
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
}

void SceneRenderer::DrawOpaque(Runtime& runtime, const Vector2& size)
{
	const Camera* camera = Camera::TryGetMain(runtime);
	const Color background = camera ? camera->backgroundColor() : runtime.render().skyColor();
	glViewport(0, 0, static_cast<GLsizei>(size.x), static_cast<GLsizei>(size.y));
	glDisable(GL_SCISSOR_TEST);
	glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
	glDepthMask(GL_TRUE);
	glClearColor(background.r, background.g, background.b, 1.0F);
	glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
	if (camera == nullptr)
		return;
	const Matrix4 viewProjection = camera->projectionMatrix() * camera->worldToCameraMatrix();
	DrawMeshes(runtime, viewProjection);
	DrawShadows(runtime, viewProjection);
}

void SceneRenderer::DrawTransparent(Runtime& runtime)
{
	if (const Camera* camera = Camera::TryGetMain(runtime)) {
		const Matrix4 viewProjection = camera->projectionMatrix() * camera->worldToCameraMatrix();
		DrawParticles(runtime, viewProjection, camera->transform().right(), camera->transform().up());
	}
	_resources.Collect();
}

void SceneRenderer::DrawMeshes(Runtime& runtime, const Matrix4& viewProjection)
{
	const RenderModel& model = runtime.render();
	const DirectionalLight& light = model.light();
	glEnable(GL_DEPTH_TEST);
	glDepthMask(GL_TRUE);
	glEnable(GL_CULL_FACE);
	// Left-handed world and camera: front faces wind clockwise on screen.
	glFrontFace(GL_CW);
	glCullFace(GL_BACK);
	glEnable(GL_BLEND);
	glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
	_meshShader.Use();
	glUniformMatrix4fv(_meshShader.Uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection));
	glUniform3f(_meshShader.Uniform("uLightDirection"), light.direction.x, light.direction.y, light.direction.z);
	glUniform3f(_meshShader.Uniform("uLightColor"), light.color.r * light.intensity, light.color.g * light.intensity,
		light.color.b * light.intensity);
	glUniform3f(_meshShader.Uniform("uAmbient"), model.ambientColor().r, model.ambientColor().g, model.ambientColor().b);
	glUniform1i(_meshShader.Uniform("uAlbedo"), 0);
	glUniform1i(_meshShader.Uniform("uDetail"), 1);
	const GLint modelLocation = _meshShader.Uniform("uModel");
	const GLint normalLocation = _meshShader.Uniform("uNormalMatrix");
	const GLint colorLocation = _meshShader.Uniform("uColor");
	const GLint albedoTransform = _meshShader.Uniform("uAlbedoTransform");
	const GLint detailTransform = _meshShader.Uniform("uDetailTransform");
	// Renderers of one look in a row share their colour, texture transforms, textures and buffers: those
	// are sent again only when they change.
	std::optional<Color> lastColor;
	std::optional<glm::vec4> lastAlbedoTransform;
	std::optional<glm::vec4> lastDetailTransform;
	GLuint lastAlbedo = 0;
	GLuint lastDetail = 0;
	GLuint lastArray = 0;
	bool texturesBound = false;
	model.CollectMeshRenderers(_meshRenderers);
	for (MeshRenderer* renderer : _meshRenderers) {
		if (!renderer->isVisible())
			continue;
		const Matrix4 world = renderer->transform().localToWorldMatrix();
		const glm::mat3 normalMatrix = glm::inverseTranspose(glm::mat3(world));
		glUniformMatrix4fv(modelLocation, 1, GL_FALSE, glm::value_ptr(world));
		glUniformMatrix3fv(normalLocation, 1, GL_FALSE, glm::value_ptr(normalMatrix));
		const Color color = renderer->ResolvedColor();
		if (!lastColor || *lastColor != color) {
			glUniform4f(colorLocation, color.r, color.g, color.b, color.a);
			lastColor = color;
		}
		const auto sendTransform = [&](GLint location, const char* map, std::optional<glm::vec4>& last) {
			const Vector2 offset = renderer->ResolvedTextureOffset(map);
			const Vector2 scale = renderer->ResolvedTextureScale(map);
			const glm::vec4 packed{offset.x, offset.y, scale.x, scale.y};
			if (!last || *last != packed) {
				SetTransform(location, offset, scale);
				last = packed;
			}
		};
		sendTransform(albedoTransform, Material::AlbedoMap, lastAlbedoTransform);
		sendTransform(detailTransform, Material::DetailMap, lastDetailTransform);
		const GLuint albedo = _resources.TextureFor(renderer->ResolvedTexture(Material::AlbedoMap));
		const GLuint detail = _resources.TextureFor(renderer->ResolvedTexture(Material::DetailMap));
		if (!texturesBound || albedo != lastAlbedo) {
			glActiveTexture(GL_TEXTURE0);
			glBindTexture(GL_TEXTURE_2D, albedo);
			lastAlbedo = albedo;
		}
		if (!texturesBound || detail != lastDetail) {
			glActiveTexture(GL_TEXTURE1);
			glBindTexture(GL_TEXTURE_2D, detail);
			lastDetail = detail;
		}
		texturesBound = true;
		const GlResources::MeshBuffers& buffers = _resources.MeshFor(renderer->mesh());
		if (buffers.vertexArray != lastArray) {
			glBindVertexArray(buffers.vertexArray);
			lastArray = buffers.vertexArray;
		}
		glDrawElements(GL_TRIANGLES, buffers.indexCount, GL_UNSIGNED_INT, nullptr);
	}
	glActiveTexture(GL_TEXTURE0);
	glBindVertexArray(0);
}

void SceneRenderer::DrawShadows(Runtime& runtime, const Matrix4& viewProjection)
{
	std::vector<BillboardVertex>& vertices = _billboards;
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
	DrawBillboards(vertices, _resources.white(), viewProjection, true);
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

void SceneRenderer::DrawBillboards(const std::vector<BillboardVertex>& vertices, GLuint texture,
	const Matrix4& viewProjection, bool soft)
{
	if (vertices.empty())
		return;
	glDisable(GL_CULL_FACE);
	glEnable(GL_DEPTH_TEST);
	glDepthMask(GL_FALSE);
	glEnable(GL_BLEND);
	glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
	_billboardShader.Use();
	glUniformMatrix4fv(_billboardShader.Uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection));
	glUniform1i(_billboardShader.Uniform("uTexture"), 0);
	glUniform1i(_billboardShader.Uniform("uSoft"), soft ? 1 : 0);
	glActiveTexture(GL_TEXTURE0);
	glBindTexture(GL_TEXTURE_2D, texture);
	glBindVertexArray(_billboardArray);
	glBindBuffer(GL_ARRAY_BUFFER, _billboardBuffer);
	glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(BillboardVertex)), vertices.data(),
		GL_STREAM_DRAW);
	glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
	glBindVertexArray(0);
	glDepthMask(GL_TRUE);
}

}
