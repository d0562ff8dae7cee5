#pragma once
#include "GlResources.h"
#include "GlShader.h"
#include "SceneCache.h"
#include "StillLayer.h"
#include "TileCover.h"

#include "engine/Math.h"
#include "engine/render/MeshBatcher.h"

#include <cstdint>
#include <functional>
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

	/// What else stands in the 3D view (the camera canvases): how to draw it, whether it repeats the last
	/// frame's, and whether it shows nothing at all.
	struct InView {
		std::function<void()> draw;
		bool repeats = false;
		bool empty = false;
	};

	/// What goes over the finished frame (the overlays): how to draw it, whether it repeats the last frame's,
	/// and, when it is known before it is drawn, where on the screen it draws (rectangles of pixels: left,
	/// bottom, right, top).
	struct Overlays {
		std::function<void()> draw;
		bool repeats = false;
		const std::vector<glm::ivec4>* area = nullptr;
	};

	/// Clears to the camera's background (or the sky colour) and draws the meshes and shadows into a
	/// viewport of `size` pixels, then calls `inView.draw` to draw what else stands in the 3D view. A view
	/// that repeats the last frame's (its scene the same and `inView.repeats`) is copied from a cache;
	/// `cacheable` false (something drawn later tests the view's depth) draws it in any case. A view that
	/// changes, with nothing else standing in it, may copy what stands still in it from the still layer and
	/// draw only what moves. In a cacheable frame whose overlays repeat they are cached with the view; over a
	/// still layer, overlays whose area lies apart from all that moves are drawn before what moves. Returns
	/// whether the overlays are on screen already; when not, the caller draws them at the end of the frame.
	bool DrawView(Runtime& runtime, const Vector2& size, const InView& inView, bool cacheable, const Overlays& overlays);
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

	void PrepareMeshes(Runtime& runtime, const Vector3& eye);
	void PrepareShadows(Runtime& runtime);
	void SignScene(const RenderModel& model, const Vector2& size, const Color& background, const Matrix4& viewProjection);
	void SortStillBatches(const RenderModel& model, const Vector2& size, const Color& background, const Matrix4& viewProjection);
	[[nodiscard]] bool StillLayerPays(Runtime& runtime, const Vector2& size, const Matrix4& viewProjection);
	bool DrawOverStillLayer(Runtime& runtime, const RenderModel& model, const Vector2& size, const Color& background,
		const Matrix4& viewProjection, const Overlays& overlays, bool& overlaysDrawn);
	static void Clear(const Color& background);
	void DrawScene(const RenderModel& model, const Color& background, const Matrix4* viewProjection);
	// Which batches a pass draws.
	enum class Part { All, Still, Moving };
	/// `upsideDown`: drawing into a screen-ordered target through ScreenTarget::UpsideDown, where front faces
	/// wind the other way.
	void DrawMeshes(const RenderModel& model, const Matrix4& viewProjection, Part part = Part::All, bool upsideDown = false);
	static void SetUpMeshShader(const GlShader& shader, const RenderModel& model, const Matrix4& viewProjection);
	static void PointInstanceAttributes(std::size_t offset);
	void DrawShadows(const std::vector<BillboardVertex>& shadows, const Matrix4& viewProjection);
	void DrawParticles(Runtime& runtime, const Matrix4& viewProjection, const Vector3& right, const Vector3& up);
	void DrawBillboards(const std::vector<BillboardVertex>& vertices, GLuint texture, const Matrix4& viewProjection, bool soft);

	// Storage reused from frame to frame, so that drawing allocates nothing once the scene is steady.
	std::vector<MeshRenderer*> _meshRenderers;
	std::vector<ParticleSystem*> _particleSystems;
	std::vector<DecalProjector*> _decals;
	std::vector<BillboardVertex> _billboards;
	std::vector<BillboardVertex> _shadows;
	// This frame's shadows sorted as the batches are: those still for some frames go into the still layer.
	std::vector<BillboardVertex> _stillShadows;
	std::vector<BillboardVertex> _movingShadows;
	MeshBatcher _batcher;
	std::vector<InstanceData> _instanceData;
	SceneCache _cache;
	StillLayer _still;
	// This frame's batches, 1 for each that stands still (in the still layer), 0 for each that moves.
	std::vector<std::uint8_t> _stillBatches;
	// Where the still layer's depths are copied this frame: under all that is drawn over it.
	TileCover _depthCover;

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
