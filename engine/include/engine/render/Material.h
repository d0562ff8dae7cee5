#pragma once
#include "engine/Math.h"

#include <map>
#include <memory>
#include <string>

namespace engine {

class Texture;

/// A texture bound to a named material property, with the offset and scale applied to its coordinates.
struct TextureSlot {
	std::shared_ptr<const Texture> texture;
	Vector2 offset{0, 0};
	Vector2 scale{1, 1};
};

/// Surface settings shared by the renderers that use it: a colour and named textures.
/// The renderer draws the "_AlbedoMap" texture tinted by the colour, multiplied by the "_DetailMap" texture.
class Material final {
public:
	static constexpr const char* AlbedoMap = "_AlbedoMap";
	static constexpr const char* DetailMap = "_DetailMap";

	Material() = default;
	explicit Material(const Color& color, std::shared_ptr<const Texture> albedo = nullptr);

	[[nodiscard]] const Color& color() const { return _color; }
	void SetColor(const Color& color) { _color = color; }

	/// Binds a texture to a property (null unbinds it); the slot's offset and scale stay.
	void SetTexture(const std::string& property, std::shared_ptr<const Texture> texture);
	/// The texture bound to a property, or null.
	[[nodiscard]] std::shared_ptr<const Texture> TryGetTexture(const std::string& property) const;
	/// Texture coordinate offset in texture units (1 = one whole texture).
	void SetTextureOffset(const std::string& property, const Vector2& offset);
	[[nodiscard]] Vector2 GetTextureOffset(const std::string& property) const;
	void SetTextureScale(const std::string& property, const Vector2& scale);
	[[nodiscard]] Vector2 GetTextureScale(const std::string& property) const;
	[[nodiscard]] const std::map<std::string, TextureSlot>& textures() const { return _textures; }

private:
	Color _color = Color::White();
	std::map<std::string, TextureSlot> _textures;
};

}
