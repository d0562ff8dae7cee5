#pragma once
#include "GlResources.h"
#include "GlShader.h"

#include "engine/Math.h"
#include "engine/render/MeshBatcher.h"

#include <vector>

namespace engine {
class DecalProjector;
class MeshRenderer;
class ParticleSystem;
class RenderModel;
class Runtime;
}

namespace engine::sdl {

/// Draws the 3D scene of a runtime's RenderModel through its main camera in two passes, so that camera
/// canvases can go in between: first lit flat-shaded meshes (one instanced draw for each look, see
/// MeshBatcher) and soft blob shadows, then particles as
/// camera-facing billboards (depth-tested, not written, so they show over a canvas plane behind them).
class SceneRenderer final {
public:
	/// Builds the shaders; false (with the driver's message in the log) when the GPU refuses them.
	bool Initialise(bool gles);
	~SceneRenderer();

	/// Clears to the camera's background (or the sky colour) and draws the meshes and shadows into a
	/// viewport of `size` pixels.
	void DrawOpaque(Runtime& runtime, const Vector2& size);
	/// Whether DrawTransparent has any particle to draw this frame.
	[[nodiscard]] bool HasParticles(Runtime& runtime);
	/// Draws the particles over what is there, then frees GPU copies whose source is gone.
	void DrawTransparent(Runtime& runtime);
	[[nodiscard]] GlResources& resources() { return _resources; }

private:
	struct BillboardVertex {
		Vector3 position;
		Vector2 uv;
		Color color;
	};
	// One mesh instance's attributes as the vertex shader reads them.
	struct InstanceData {
		float model[16];
		float normal[9];
		float color[4];
	};

	void DrawMeshes(Runtime& runtime, const Matrix4& viewProjection, const Vector3& eye);
	static void SetUpMeshShader(const GlShader& shader, const RenderModel& model, const Matrix4& viewProjection);
	static void PointInstanceAttributes(std::size_t offset);
	void DrawShadows(Runtime& runtime, const Matrix4& viewProjection);
	void DrawParticles(Runtime& runtime, const Matrix4& viewProjection, const Vector3& right, const Vector3& up);
	void DrawBillboards(const std::vector<BillboardVertex>& vertices, GLuint texture, const Matrix4& viewProjection, bool soft);

	// Storage reused from frame to frame, so that drawing allocates nothing once the scene is steady.
	std::vector<MeshRenderer*> _meshRenderers;
	std::vector<ParticleSystem*> _particleSystems;
	std::vector<DecalProjector*> _decals;
	std::vector<BillboardVertex> _billboards;
	MeshBatcher _batcher;
	std::vector<InstanceData> _instanceData;

	GlResources _resources;
	GlShader _meshShader;
	GlShader _albedoMeshShader;
	GlShader _flatMeshShader;
	GlShader _billboardShader;
	GlShader _blobShader;
	GLuint _instanceBuffer = 0;
	GLuint _billboardArray = 0;
	GLuint _billboardBuffer = 0;
};

}
