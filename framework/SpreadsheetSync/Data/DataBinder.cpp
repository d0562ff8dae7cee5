/*
 * Turns the cell texts of a spreadsheet row into typed record members. Bind finds the member for
 * each column and BindCell picks the conversion by the member's kind. Numbers share one chain in
 * ParseNumber: Trim, then TakeSign for sign and currency, then CleanDigits for the grammar, then
 * std::from_chars. ParseInteger and ParseFloat narrow the resulting double.
 */
#include "framework/SpreadsheetSync/Data/DataBinder.h"

#include "framework/SpreadsheetSync/Data/IDataBindable.h"
#include "framework/SpreadsheetSync/Data/SpreadsheetLine.h"

#include "engine/Log.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace SpreadsheetSync::Data {

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view Trim(std::string_view text)
{
	while (!text.empty() && IsSpace(text.front()))
		text.remove_prefix(1);
	while (!text.empty() && IsSpace(text.back()))
		text.remove_suffix(1);
	return text;
}

// Takes a currency sign off either end, with the white space next to it.
void DropCurrency(std::string_view& text, bool& hadCurrency)
{
	// TakeSign passes the same flag to both of its calls, so a second "$" stays in the text and
	// CleanDigits refuses it: "$5$" is not a number.
	if (!hadCurrency && !text.empty() && text.front() == '$') {
		text = Trim(text.substr(1));
		hadCurrency = true;
	}
	if (!hadCurrency && !text.empty() && text.back() == '$') {
		text = Trim(text.substr(0, text.size() - 1));
		hadCurrency = true;
	}
}

// Strips the sign forms around the digits; false when more than one is used.
bool TakeSign(std::string_view& text, bool& negative)
{
	int signs = 0;
	// Parentheses count as a sign, so "(-5)" reaches two signs and is refused, while "($1,234.50)"
	// becomes -1234.5.
	if (text.size() >= 2 && text.front() == '(' && text.back() == ')') {
		text = Trim(text.substr(1, text.size() - 2));
		negative = true;
		++signs;
	}
	bool currency = false;
	DropCurrency(text, currency);
	if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
		negative = text.front() == '-';
		text.remove_prefix(1);
		++signs;
	} else if (!text.empty() && (text.back() == '+' || text.back() == '-')) {
		negative = text.back() == '-';
		text.remove_suffix(1);
		++signs;
	}
	// In "-$5" the "$" comes to the front only once the sign is gone, hence the second attempt.
	DropCurrency(text, currency);
	return signs <= 1;
}

// digits with thousands separators [. digits] [e [sign] digits], rewritten without the separators.
bool CleanDigits(std::string_view text, std::string& out)
{
	std::size_t i = 0;
	bool digits = false;
	// A comma needs a digit somewhere before it, but group sizes are not checked: "1,234" and
	// "12,34" both become 1234.
	while (i < text.size() && (IsDigit(text[i]) || (text[i] == ',' && digits))) {
		if (text[i] != ',') {
			out.push_back(text[i]);
			digits = true;
		}
		++i;
	}
	if (i < text.size() && text[i] == '.') {
		out.push_back('.');
		++i;
		while (i < text.size() && IsDigit(text[i])) {
			out.push_back(text[i++]);
			digits = true;
		}
	}
	// One digit on either side of the point is enough: ".5" and "5." pass, "." does not.
	if (!digits)
		return false;
	if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
		out.push_back('e');
		++i;
		if (i < text.size() && (text[i] == '+' || text[i] == '-'))
			out.push_back(text[i++]);
		const std::size_t start = i;
		while (i < text.size() && IsDigit(text[i]))
			out.push_back(text[i++]);
		if (i == start)
			return false;
	}
	// Leftover text refuses the whole cell, so "12px" is not read as 12.
	return i == text.size();
}

bool BindCell(BindableMember& member, const std::string& cell)
{
	switch (member.kind) {
	case MemberKind::Integer:
		// A cell that does not parse leaves the member at its earlier value.
		if (const auto value = DataBinder::ParseInteger(cell))
			*member.integer = *value;
		return true;
	case MemberKind::Float:
		if (const auto value = DataBinder::ParseFloat(cell))
			*member.floating = *value;
		return true;
	case MemberKind::Text:
		*member.text = cell;
		return true;
	case MemberKind::Enumeration:
		// An exact value name is tried first, then a number. With the names "A" and "B", the cells
		// "B" and "1" both set value 1.
		for (std::size_t i = 0; i < member.enumNames.size(); ++i)
			if (member.enumNames[i] == cell) {
				member.setEnum(static_cast<int>(i));
				return true;
			}
		if (const auto value = DataBinder::ParseInteger(cell))
			member.setEnum(*value);
		return true;
	case MemberKind::Other:
		return true;
	}
	return true;
}

}

std::optional<double> DataBinder::ParseNumber(std::string_view text)
{
	text = Trim(text);
	bool negative = false;
	if (!TakeSign(text, negative))
		return std::nullopt;
	std::string clean;
	if (!CleanDigits(text, clean))
		return std::nullopt;
	double value = 0.0;
	// std::from_chars ignores the locale, which keeps "." as the decimal point on every device.
	const auto result = std::from_chars(clean.data(), clean.data() + clean.size(), value);
	if (result.ec != std::errc() || result.ptr != clean.data() + clean.size() || !std::isfinite(value))
		return std::nullopt;
	return negative ? -value : value;
}

std::optional<int> DataBinder::ParseInteger(std::string_view text)
{
	const auto value = ParseNumber(text);
	// The range is tested before the cast because converting an out-of-range double to int is
	// undefined. "1e3" gives 1000; "2.5" and "2147483648" give nothing.
	if (!value || std::floor(*value) != *value || *value > std::numeric_limits<int>::max() ||
		*value < std::numeric_limits<int>::min())
		return std::nullopt;
	return static_cast<int>(*value);
}

std::optional<float> DataBinder::ParseFloat(std::string_view text)
{
	const auto value = ParseNumber(text);
	if (!value || std::fabs(*value) > std::numeric_limits<float>::max())
		return std::nullopt;
	return static_cast<float>(*value);
}

void DataBinder::Bind(IDataBindable& target, const SpreadsheetLine& data)
{
	std::vector<BindableMember> members = target.BindableMembers();
	for (const auto& [column, text] : data.cells()) {
		BindableMember* member = nullptr;
		for (BindableMember& candidate : members)
			if (candidate.name == column) {
				member = &candidate;
				break;
			}
		if (member == nullptr) {
			engine::Log::Error("CSV binding cannot find field/property = " + column + " in target class = " +
				target.TypeFullName());
			continue;
		}
		// An empty cell is bound as "0", so it resets a number to 0. A column the row lacks is not
		// visited, and its member keeps its value.
		BindCell(*member, text.empty() ? std::string("0") : text);
	}
}

}
