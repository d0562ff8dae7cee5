#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Texture;

/// A registered picture: its texture, the part of it the picture covers and, for nine-slice drawing, the
/// border in texture pixels that keeps its size while the middle stretches (left, bottom, right, top).
struct SpriteImage {
	std::shared_ptr<const Texture> texture;
	float borderLeft = 0.0F;
	float borderBottom = 0.0F;
	float borderRight = 0.0F;
	float borderTop = 0.0F;
	/// The picture's rectangle in the texture, pixels from the top-left corner; a zero width or height means
	/// the whole texture (an atlas holds many pictures, each in its own region).
	int regionX = 0;
	int regionY = 0;
	int regionWidth = 0;
	int regionHeight = 0;
	/// Texture pixels per canvas unit the picture was drawn for: nine-slice borders keep their size in canvas
	/// units whatever the resolution of the picture (1 for pictures made at the reference resolution).
	float pixelsPerUnit = 1.0F;

	/// The region's size in pixels (the whole texture's when no region is set); zero without a texture.
	[[nodiscard]] int width() const;
	[[nodiscard]] int height() const;
};

/// The pictures UI images name (engine::Sprite holds only the name). Comes with a few built-in shapes.
/// Pictures can also come from sources that draw them for a pixel scale (vector pictures): a source runs on
/// the first lookup after it was added and again whenever the pixel scale changes.
class SpriteLibrary final {
public:
	/// A white rounded rectangle with a 24 px border, for panels and buttons drawn sliced.
	static constexpr const char* RoundedPanel = "builtin/rounded_panel";
	/// A white disc.
	static constexpr const char* Circle = "builtin/circle";

	/// Draws pictures into the library for `pixelsPerUnit` screen pixels per canvas unit.
	using Source = std::function<void(SpriteLibrary& library, float pixelsPerUnit)>;

	SpriteLibrary();

	/// Registers (or replaces) a picture under a name.
	void Add(const std::string& name, SpriteImage image);
	/// Adds a source of pictures; it draws them lazily, on the next lookup.
	void AddSource(Source source);
	/// Screen pixels per canvas unit that sources draw for (1 at the reference resolution). A change of more
	/// than a few percent redraws every source on the next lookup.
	void SetPixelScale(float pixelsPerUnit);
	[[nodiscard]] float pixelScale() const { return _pixelScale; }
	/// The picture with this name, or null. May run pending sources first.
	[[nodiscard]] const SpriteImage* TryGet(const std::string& name) const;
	/// The texture of the named picture, or null.
	[[nodiscard]] std::shared_ptr<const Texture> TryGetTexture(const std::string& name) const;
	/// Every registered name, sorted (pending sources run first).
	[[nodiscard]] std::vector<std::string> Names() const;

private:
	void RunPendingSources() const;

	// Lookups draw pending sources: the library is a cache of pictures, so that stays a const operation.
	mutable std::map<std::string, SpriteImage> _sprites;
	mutable std::vector<Source> _sources;
	mutable std::size_t _drawnSources = 0;
	float _pixelScale = 1.0F;
};

}
