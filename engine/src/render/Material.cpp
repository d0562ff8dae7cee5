/*
 * Keeps one colour and, per property name, an entry that holds a texture, an offset and a scale
 * together. Setters create the entry on first use; getters never add one and fall back to null,
 * offset (0, 0) and scale (1, 1).
 */
#include "engine/render/Material.h"

#include "engine/render/Texture.h"

namespace engine {

Material::Material(const Color& color, std::shared_ptr<const Texture> albedo) : _color(color)
{
	if (albedo)
		SetTexture(AlbedoMap, std::move(albedo));
}

void Material::SetTexture(const std::string& property, std::shared_ptr<const Texture> texture)
{
	_textures[property].texture = std::move(texture);
}

std::shared_ptr<const Texture> Material::TryGetTexture(const std::string& property) const
{
	const auto found = _textures.find(property);
	return found == _textures.end() ? nullptr : found->second.texture;
}

// This may create an entry without a texture, so TryGetTexture can return null for a name that is
// present.
void Material::SetTextureOffset(const std::string& property, const Vector2& offset) { _textures[property].offset = offset; }

Vector2 Material::GetTextureOffset(const std::string& property) const
{
	const auto found = _textures.find(property);
	return found == _textures.end() ? Vector2{0, 0} : found->second.offset;
}

void Material::SetTextureScale(const std::string& property, const Vector2& scale) { _textures[property].scale = scale; }

Vector2 Material::GetTextureScale(const std::string& property) const
{
	const auto found = _textures.find(property);
	return found == _textures.end() ? Vector2{1, 1} : found->second.scale;
}

}
