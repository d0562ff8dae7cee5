/*
 * Finds sounds by key with a linear scan over the rows and turns the same rows into the source
 * text of a constants table.
 */
#include "framework/Audio/AudioCollection.h"

#include <algorithm>
#include <cctype>

namespace Kestrane::Audio {

const SoundMapping* AudioCollection::GetMappingByKey(const std::string& key) const
{
	// The result points into `sounds`, so it must not be kept across changes to that vector.
	const auto found = std::find_if(sounds.begin(), sounds.end(), [&](const SoundMapping& row) { return row.Key == key; });
	return found != sounds.end() ? &*found : nullptr;
}

std::string AudioCollection::GenerateConstants() const
{
	std::string text = "struct SoundKeys {\n";
	for (const SoundMapping& row : sounds) {
		// An empty key counts as blank too, because all_of is true for an empty range.
		const bool blank = std::all_of(row.Key.begin(), row.Key.end(), [](unsigned char c) { return std::isspace(c) != 0; });
		if (blank)
			continue;
		std::string name = row.Key;
		std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
		text += "\tstatic constexpr const char* " + name + " = \"" + row.Key + "\";\n";
	}
	return text + "};\n";
}

}
