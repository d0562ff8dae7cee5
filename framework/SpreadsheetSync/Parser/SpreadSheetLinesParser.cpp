/*
 * Parses CSV text and updates the records listed in dataToUpdate, without creating new ones. Text
 * that does not parse leaves the records untouched.
 */
#include "framework/SpreadsheetSync/Parser/SpreadSheetLinesParser.h"

#include "framework/SpreadsheetSync/Parser/CsvParser.h"
#include "framework/SpreadsheetSync/Parser/SpreadsheetFill.h"

#include "engine/Log.h"

namespace SpreadsheetSync::Parser {

namespace {

SpreadsheetFill::Logger ParserLog(bool debug)
{
	// The flag is copied, so changing debug during a fill does not affect this logger.
	return [debug](const std::string& text) {
		if (debug)
			engine::Log::Info("SheetParser. " + text);
	};
}

}

void SpreadSheetLinesParser::ParseAndFill(const std::string& csvContent)
{
	const auto log = ParserLog(debug);
	log("Parsing CSV content...");
	const auto page = CsvParser::ParseCsv(csvContent);
	if (!page)
		return;
	log("Parsed CSV data into page count = " + std::to_string(page->Count()));
	SpreadsheetFill::FillDifferentTypes(dataToUpdate, *page, log);
}

}
