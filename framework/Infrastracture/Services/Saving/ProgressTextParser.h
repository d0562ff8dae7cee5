#pragma once
#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Kestrane::Infastructure::Services {

/// Parses the stored progress text in one linear pass. The completed quests can number in the hundred
/// thousands: they are taken out while parsing, in text order, and the tree keeps only the empty object they
/// were in (a sorted tree would forget their order, an ordered one searches on every insert).
class ProgressTextParser final {
public:
	/// One member of "QuestSaveData"."CompletedQuests", in text order.
	struct Completion {
		std::string id;
		/// The quest index; empty when the stored value is not a 32-bit integer.
		std::optional<int> index;
	};

	struct Result {
		/// False when the text is not JSON (any error of the JSON reader, a number beyond a double's range
		/// included).
		bool parsed = false;
		nlohmann::json tree;
		std::vector<Completion> completions;
	};

	[[nodiscard]] static Result Parse(std::string_view text);
};

}
