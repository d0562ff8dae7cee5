#pragma once
#include <map>
#include <memory>
#include <string>

namespace engine {

class Texture;

/// A registered picture: its texture and, for nine-slice drawing, the border in texture pixels that keeps
/// its size while the middle stretches (left, bottom, right, top).
struct SpriteImage {
	std::shared_ptr<const Texture> texture;
	float borderLeft = 0.0F;
	float borderBottom = 0.0F;
	float borderRight = 0.0F;
	float borderTop = 0.0F;
};

/// The pictures UI images name (engine::Sprite holds only the name). Comes with a few built-in shapes.
class SpriteLibrary final {
public:
	/// A white rounded rectangle with a 24 px border, for panels and buttons drawn sliced.
	static constexpr const char* RoundedPanel = "builtin/rounded_panel";
	/// A white disc.
	static constexpr const char* Circle = "builtin/circle";

	SpriteLibrary();

	/// Registers (or replaces) a picture under a name.
	void Add(const std::string& name, SpriteImage image);
	/// The picture with this name, or null.
	[[nodiscard]] const SpriteImage* TryGet(const std::string& name) const;
	/// The texture of the named picture, or null.
	[[nodiscard]] std::shared_ptr<const Texture> TryGetTexture(const std::string& name) const;

private:
	std::map<std::string, SpriteImage> _sprites;
};

}
