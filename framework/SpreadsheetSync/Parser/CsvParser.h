#pragma once
#include "framework/SpreadsheetSync/Parser/SpreadsheetPage.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace SpreadsheetSync::Parser {

/// Splits published-sheet CSV into rows keyed by their first cell. Quotes switch quoting on and off and are
/// dropped (so a doubled quote leaves nothing), commas outside quotes split cells, nothing is trimmed, and a
/// line break always ends a line.
class CsvParser final {
public:
	/// The page, or nothing with an error: an empty first line ("Missed csv keys"), a repeated row key, or a
	/// row with more cells than the header.
	[[nodiscard]] static std::optional<SpreadsheetPage> ParseCsv(std::string_view csvContent);
	[[nodiscard]] static std::vector<std::string> ParseCsvLine(std::string_view line);
};

}
