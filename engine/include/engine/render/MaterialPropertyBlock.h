#pragma once
#include "engine/Math.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace engine {

class Texture;

/// Per-renderer overrides of material properties: a colour, textures and texture offsets. Setting a
/// block on a renderer changes what that renderer draws without touching the material other renderers share.
class MaterialPropertyBlock final {
public:
	void SetColor(const Color& color) { _color = color; }
	void SetTexture(const std::string& property, std::shared_ptr<const Texture> texture);
	void SetTextureOffset(const std::string& property, const Vector2& offset) { _offsets[property] = offset; }
	void Clear();

	[[nodiscard]] bool isEmpty() const { return !_color && _textures.empty() && _offsets.empty(); }
	[[nodiscard]] std::optional<Color> TryGetColor() const { return _color; }
	/// The overriding texture, or null when the block does not set this property.
	[[nodiscard]] std::shared_ptr<const Texture> TryGetTexture(const std::string& property) const;
	[[nodiscard]] std::optional<Vector2> TryGetTextureOffset(const std::string& property) const;

private:
	std::optional<Color> _color;
	std::map<std::string, std::shared_ptr<const Texture>> _textures;
	std::map<std::string, Vector2> _offsets;
};

}
