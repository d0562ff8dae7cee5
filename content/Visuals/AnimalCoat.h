#pragma once
#include "content/Visuals/AnimalKind.h"
#include "engine/Math.h"

#include <memory>

namespace engine {
class Texture;
}

namespace Kestrane::Content::Visuals {

/// How the marks of a coat are laid out.
enum class CoatPattern { Spots, Stripes, Patches };

/// The colours of one coat: the ground colour and the colour of its marks.
struct CoatPalette {
	engine::Color ground;
	engine::Color marks;
	CoatPattern pattern = CoatPattern::Spots;
};

/// The coats of the animals and of their buses. Every kind has three coats that differ both in pattern
/// (spots, stripes, patches) and in palette, so a player tells them apart at a glance on a phone.
class AnimalCoat final {
public:
	[[nodiscard]] static CoatPalette Palette(AnimalKind kind, AnimalVariant variant);
	/// The coat painted as a texture; made once per coat and shared by every animal and bus wearing it.
	[[nodiscard]] static std::shared_ptr<const engine::Texture> Texture(AnimalKind kind, AnimalVariant variant);
	/// Paints a coat; `Texture` caches its results.
	[[nodiscard]] static std::shared_ptr<engine::Texture> Paint(const CoatPalette& palette, int size = 64);
};

}
