/*
 * Turns texture variants into names and back through one table.
 */
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace Kestrane::GameLogic {

/// The three texture variants of every animal kind; the level files name them as written here.
enum class TextureIdentifier : std::int32_t { First = 0, Second = 1, Third = 2 };

// Indexed by enum value, so a new variant needs its name at the matching position.
inline constexpr std::array<std::string_view, 3> TextureIdentifierNames{"First", "Second", "Third"};

[[nodiscard]] constexpr std::string_view ToString(TextureIdentifier texture)
{
	// A negative value wraps to a huge index and so also gives "?".
	const auto index = static_cast<std::size_t>(texture);
	return index < TextureIdentifierNames.size() ? TextureIdentifierNames[index] : std::string_view("?");
}

[[nodiscard]] constexpr std::optional<TextureIdentifier> TryParseTextureIdentifier(std::string_view name)
{
	for (std::size_t i = 0; i < TextureIdentifierNames.size(); ++i)
		if (TextureIdentifierNames[i] == name)
			return static_cast<TextureIdentifier>(i);
	// Matching is exact, so "first" ends here.
	return std::nullopt;
}

}
