/*
 * Joins a mesh with a material and answers how it should look. The Resolved methods ask the
 * property block first and the material second, except for the texture scale, which comes from the
 * material alone. The renderer is registered with the render model on enable and unregistered on
 * disable.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/RenderModel.h"
#include "engine/Runtime.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

namespace engine {

MeshRenderer::MeshRenderer() : _material(std::make_shared<Material>()) {}

MeshRenderer::MeshRenderer(std::shared_ptr<const Mesh> mesh, std::shared_ptr<Material> material)
	: _mesh(std::move(mesh)), _material(material ? std::move(material) : std::make_shared<Material>())
{
}

MeshRenderer::~MeshRenderer() = default;

void MeshRenderer::SetSharedMaterial(std::shared_ptr<Material> material)
{
	// Null becomes a default material, so the other methods can dereference _material unchecked.
	// Clearing the flag makes material() copy again.
	_material = material ? std::move(material) : std::make_shared<Material>();
	_ownsMaterial = false;
}

Material& MeshRenderer::material()
{
	// The first call swaps the shared material for a private copy, so edits do not reach other
	// renderers.
	if (!_ownsMaterial) {
		_material = std::make_shared<Material>(*_material);
		_ownsMaterial = true;
	}
	return *_material;
}

Color MeshRenderer::ResolvedColor() const { return _block.TryGetColor().value_or(_material->color()); }

std::shared_ptr<const Texture> MeshRenderer::ResolvedTexture(const std::string& property) const
{
	if (auto texture = _block.TryGetTexture(property))
		return texture;
	return _material->TryGetTexture(property);
}

Vector2 MeshRenderer::ResolvedTextureOffset(const std::string& property) const
{
	return _block.TryGetTextureOffset(property).value_or(_material->GetTextureOffset(property));
}

Vector2 MeshRenderer::ResolvedTextureScale(const std::string& property) const
{
	return _material->GetTextureScale(property);
}

void MeshRenderer::OnEnable() { runtime().render().Register(*this); }

void MeshRenderer::OnDisable() { runtime().render().Unregister(*this); }

}
