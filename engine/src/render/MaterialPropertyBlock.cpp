/*
 * Holds optional overrides for a colour, textures and texture offsets. A lookup that finds nothing
 * reports that instead of a default, so the caller can fall back to another source.
 */
#include "engine/render/MaterialPropertyBlock.h"

#include "engine/render/Texture.h"

namespace engine {

void MaterialPropertyBlock::SetTexture(const std::string& property, std::shared_ptr<const Texture> texture)
{
	// A stored null reads the same as no override.
	_textures[property] = std::move(texture);
}

void MaterialPropertyBlock::Clear()
{
	_color.reset();
	_textures.clear();
	_offsets.clear();
}

std::shared_ptr<const Texture> MaterialPropertyBlock::TryGetTexture(const std::string& property) const
{
	const auto found = _textures.find(property);
	return found == _textures.end() ? nullptr : found->second;
}

std::optional<Vector2> MaterialPropertyBlock::TryGetTextureOffset(const std::string& property) const
{
	const auto found = _offsets.find(property);
	if (found == _offsets.end())
		return std::nullopt;
	return found->second;
}

}
