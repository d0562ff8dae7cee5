/*
 * Reads the numbers inside a quest id afresh on each call, so a changed id takes effect at once.
 */
#include "framework/Data/Quest/QuestData.h"

#include <charconv>
#include <string_view>

namespace Kestrane::Data::Quest {

namespace {

// Parts count from zero: in "lobby.1.2", index 1 starts after the first dot and gives 1. Too few
// dots give nothing.
std::optional<int> IdPart(const std::string& id, int index)
{
	std::size_t start = 0;
	for (int part = 0; part < index; ++part) {
		start = id.find('.', start);
		if (start == std::string::npos)
			return std::nullopt;
		++start;
	}
	const std::size_t end = id.find('.', start);
	std::string_view text(id.data() + start, (end == std::string::npos ? id.size() : end) - start);
	while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
		text.remove_prefix(1);
	while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
		text.remove_suffix(1);
	// from_chars accepts a minus sign but no plus, so the plus is removed first.
	if (!text.empty() && text.front() == '+')
		text.remove_prefix(1);
	int value = 0;
	const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
	// The whole part must be consumed, which refuses "12a"; a number too large for int fails
	// through the error code.
	if (text.empty() || result.ec != std::errc() || result.ptr != text.data() + text.size())
		return std::nullopt;
	return value;
}

}

std::optional<int> QuestData::Stage() const { return IdPart(id, 1); }
std::optional<int> QuestData::Number() const { return IdPart(id, 2); }

}
