/*
 * Turns animal kinds into names and back through one table.
 */
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace Kestrane::GameLogic {

/// The animal kinds; the level files name them as written here.
enum class TypeIdentifier : std::int32_t { Cow = 0, Pig = 1, Lamb = 2, Chicken = 3, Horse = 4 };

// The position is the enum value, so Lamb = 2 must stay the third name.
inline constexpr std::array<std::string_view, 5> TypeIdentifierNames{"Cow", "Pig", "Lamb", "Chicken", "Horse"};

[[nodiscard]] constexpr std::string_view ToString(TypeIdentifier type)
{
	// The unsigned cast lets one comparison catch both ends: 5 and -1 both give "?".
	const auto index = static_cast<std::size_t>(type);
	return index < TypeIdentifierNames.size() ? TypeIdentifierNames[index] : std::string_view("?");
}

[[nodiscard]] constexpr std::optional<TypeIdentifier> TryParseTypeIdentifier(std::string_view name)
{
	for (std::size_t i = 0; i < TypeIdentifierNames.size(); ++i)
		if (TypeIdentifierNames[i] == name)
			return static_cast<TypeIdentifier>(i);
	// An unknown name gives no value rather than a default kind.
	return std::nullopt;
}

}
