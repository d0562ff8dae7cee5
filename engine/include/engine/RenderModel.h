#pragma once
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/render/SpriteLibrary.h"

#include <vector>

namespace engine {

class DecalProjector;
class MeshRenderer;
class ParticleSystem;
class Runtime;

/// The sun: parallel light travelling along `direction` (world space).
struct DirectionalLight {
	Vector3 direction = math::Normalize(Vector3{-0.4F, -1.0F, 0.6F});
	Color color = Color::White();
	float intensity = 0.85F;
};

/// The presentation state of the scene that a renderer draws: the renderers, particle systems and shadows
/// currently enabled and active, the light, the ambient and sky colours, and the sprites (the view is the
/// main Camera's). Headless runs keep it up to date too, so tests can read what would be on screen.
class RenderModel final {
public:
	explicit RenderModel(Runtime& runtime);

	[[nodiscard]] const DirectionalLight& light() const { return _light; }
	void SetLight(const DirectionalLight& light);
	/// Light that reaches every surface from all sides.
	[[nodiscard]] const Color& ambientColor() const { return _ambient; }
	void SetAmbientColor(const Color& color) { _ambient = color; }
	/// The background behind the scene when there is no camera (a camera clears to its own background colour).
	[[nodiscard]] const Color& skyColor() const { return _sky; }
	void SetSkyColor(const Color& color) { _sky = color; }

	/// Pictures by name for UI images and world-space sprites.
	[[nodiscard]] SpriteLibrary& sprites() { return _sprites; }
	[[nodiscard]] const SpriteLibrary& sprites() const { return _sprites; }

	/// The renderers, particle systems and shadows enabled and active now, in the order they were enabled.
	[[nodiscard]] std::vector<MeshRenderer*> MeshRenderers() const;
	[[nodiscard]] std::vector<ParticleSystem*> ParticleSystems() const;
	[[nodiscard]] std::vector<DecalProjector*> Decals() const;
	/// The same lists into the caller's storage, which keeps its capacity from frame to frame.
	void CollectMeshRenderers(std::vector<MeshRenderer*>& into) const;
	void CollectParticleSystems(std::vector<ParticleSystem*>& into) const;
	void CollectDecals(std::vector<DecalProjector*>& into) const;

	// The components register themselves while enabled and active.
	void Register(MeshRenderer& renderer);
	void Unregister(MeshRenderer& renderer);
	void Register(ParticleSystem& system);
	void Unregister(ParticleSystem& system);
	void Register(DecalProjector& decal);
	void Unregister(DecalProjector& decal);

private:
	DirectionalLight _light;
	Color _ambient{0.45F, 0.47F, 0.52F, 1.0F};
	Color _sky = Color::Hex(0x8FD3F4);
	SpriteLibrary _sprites;
	std::vector<Ref<MeshRenderer>> _renderers;
	std::vector<Ref<ParticleSystem>> _particles;
	std::vector<Ref<DecalProjector>> _decals;
};

}
