#pragma once
#include "engine/Component.h"
#include "engine/render/MaterialPropertyBlock.h"

#include <memory>

namespace engine {

class Material;
class Mesh;
class Texture;

/// Draws a mesh with a material at its object's transform. Hiding a renderer is disabling it;
/// it draws only while enabled, active in the hierarchy, and given a mesh.
class MeshRenderer final : public Component {
public:
	MeshRenderer();
	MeshRenderer(std::shared_ptr<const Mesh> mesh, std::shared_ptr<Material> material);
	~MeshRenderer() override;

	[[nodiscard]] const std::shared_ptr<const Mesh>& mesh() const { return _mesh; }
	void SetMesh(std::shared_ptr<const Mesh> mesh) { _mesh = std::move(mesh); }

	/// The material as shared with other renderers; changing it changes them all.
	[[nodiscard]] const std::shared_ptr<Material>& sharedMaterial() const { return _material; }
	void SetSharedMaterial(std::shared_ptr<Material> material);
	/// This renderer's own material: copied from the shared one on first use, so edits stay local.
	[[nodiscard]] Material& material();

	/// Replaces the overrides (an empty block removes them).
	void SetPropertyBlock(const MaterialPropertyBlock& block) { _block = block; }
	[[nodiscard]] const MaterialPropertyBlock& GetPropertyBlock() const { return _block; }
	[[nodiscard]] bool HasPropertyBlock() const { return !_block.isEmpty(); }

	/// What gets drawn after the property block is applied over the material.
	[[nodiscard]] Color ResolvedColor() const;
	[[nodiscard]] std::shared_ptr<const Texture> ResolvedTexture(const std::string& property) const;
	[[nodiscard]] Vector2 ResolvedTextureOffset(const std::string& property) const;
	[[nodiscard]] Vector2 ResolvedTextureScale(const std::string& property) const;

	/// Whether this renderer is drawn this frame.
	[[nodiscard]] bool isVisible() const { return isActiveAndEnabled() && _mesh != nullptr; }

protected:
	void OnEnable() override;
	void OnDisable() override;

private:
	std::shared_ptr<const Mesh> _mesh;
	std::shared_ptr<Material> _material;
	bool _ownsMaterial = false;
	MaterialPropertyBlock _block;
};

}
