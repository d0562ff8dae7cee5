#pragma once
#include <optional>
#include <string_view>

namespace SpreadsheetSync::Data {

class IDataBindable;
class SpreadsheetLine;

/// Writes each cell of a row into the record member of the same name. Numbers read in the US-English
/// way whatever the device's language: "." is the decimal point and "," a thousands separator.
class DataBinder final {
public:
	static void Bind(IDataBindable& target, const SpreadsheetLine& data);

	/// A number in the general style: surrounding white space, a leading or trailing sign, parentheses for a
	/// negative value, a decimal point, thousands separators, an exponent and a "$" sign are allowed.
	[[nodiscard]] static std::optional<double> ParseNumber(std::string_view text);
	/// As ParseNumber, whole and within 32 bits.
	[[nodiscard]] static std::optional<int> ParseInteger(std::string_view text);
	[[nodiscard]] static std::optional<float> ParseFloat(std::string_view text);
};

}
