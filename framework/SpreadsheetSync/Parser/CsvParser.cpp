/*
 * Cuts CSV text into lines and lines into cells, then builds a page whose column names come from
 * the first line. ParseCsv stops at the first bad row and returns nothing, so callers do not
 * receive a partial page.
 */
#include "framework/SpreadsheetSync/Parser/CsvParser.h"

#include "engine/Log.h"

namespace SpreadsheetSync::Parser {

namespace {

// Reads one line (ending at LF, CR or CR LF) from pos and moves pos past its break.
std::string_view ReadLine(std::string_view text, std::size_t& pos)
{
	const std::size_t start = pos;
	while (pos < text.size() && text[pos] != '\n' && text[pos] != '\r')
		++pos;
	const std::string_view line = text.substr(start, pos - start);
	// CR LF is consumed as one break; otherwise each Windows line would be followed by an empty
	// one.
	if (pos < text.size() && text[pos] == '\r') {
		++pos;
		if (pos < text.size() && text[pos] == '\n')
			++pos;
	} else if (pos < text.size() && text[pos] == '\n') {
		++pos;
	}
	return line;
}

}

std::vector<std::string> CsvParser::ParseCsvLine(std::string_view line)
{
	std::vector<std::string> cells;
	std::string cell;
	bool quoted = false;
	for (const char c : line) {
		// The line a,"b,c",d gives the three cells a then b,c then d.
		if (c == '"')
			quoted = !quoted;
		else if (c == ',' && !quoted) {
			cells.push_back(std::move(cell));
			cell.clear();
		} else
			cell.push_back(c);
	}
	cells.push_back(std::move(cell));
	return cells;
}

std::optional<SpreadsheetPage> CsvParser::ParseCsv(std::string_view csvContent)
{
	SpreadsheetPage page;
	// Empty content is a valid page without rows, not an error.
	if (csvContent.empty())
		return page;
	std::size_t pos = 0;
	const std::string_view first = ReadLine(csvContent, pos);
	if (first.empty()) {
		engine::Log::Error("Missed csv keys");
		return std::nullopt;
	}
	const std::vector<std::string> header = ParseCsvLine(first);
	while (pos < csvContent.size()) {
		const std::vector<std::string> cells = ParseCsvLine(ReadLine(csvContent, pos));
		// This check keeps header[i] in range below. A shorter row is accepted and simply lacks
		// its last columns.
		if (cells.size() > header.size()) {
			engine::Log::Error("CSV row \"" + cells[0] + "\" has more cells than the header");
			return std::nullopt;
		}
		Data::SpreadsheetLine line;
		for (std::size_t i = 1; i < cells.size(); ++i)
			line.Set(header[i], cells[i]);
		if (!page.Add(cells[0], std::move(line))) {
			engine::Log::Error("CSV row key \"" + cells[0] + "\" is repeated");
			return std::nullopt;
		}
	}
	return page;
}

}
