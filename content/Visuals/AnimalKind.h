#pragma once

namespace Kestrane::Content::Visuals {

/// The animal kinds the visuals can draw. The values follow the game's kind identifiers (cow 0 to horse 4),
/// so a template turns an identifier into a look with a plain cast.
enum class AnimalKind { Cow = 0, Pig = 1, Lamb = 2, Chicken = 3, Horse = 4 };

/// The three coat variants of every kind, in the order of the game's texture identifiers.
enum class AnimalVariant { First = 0, Second = 1, Third = 2 };

inline constexpr int AnimalKindCount = 5;
inline constexpr int AnimalVariantCount = 3;

}
