/*
 * Builds an animal's sprite name from its kind and coat.
 */
#include "content/Visuals/IconNames.h"

#include <array>

namespace Kestrane::Content::Icons {

std::string Identity(Visuals::AnimalKind kind, Visuals::AnimalVariant variant)
{
	// Both lists must follow their enum's order; at() throws for a value beyond them.
	constexpr std::array<const char*, Visuals::AnimalKindCount> Kinds{"Cow", "Pig", "Lamb", "Chicken", "Horse"};
	constexpr std::array<const char*, Visuals::AnimalVariantCount> Variants{"First", "Second", "Third"};
	return std::string("Icons/Identity/") + Kinds.at(static_cast<std::size_t>(kind)) + "_" +
		Variants.at(static_cast<std::size_t>(variant));
}

}
