/*
 * Parses CSV text and passes the page to FillSingleType for the one group in dataToUpdate.
 */
#include "framework/SpreadsheetSync/Parser/SpreadSheetPageParser.h"

#include "framework/SpreadsheetSync/Parser/CsvParser.h"
#include "framework/SpreadsheetSync/Parser/SpreadsheetFill.h"

#include "engine/Log.h"

namespace SpreadsheetSync::Parser {

void SpreadSheetPageParser::ParseAndFill(const std::string& csvContent)
{
	const auto log = [this](const std::string& text) {
		if (debug)
			engine::Log::Info("SheetParser. " + text);
	};
	log("Parsing CSV content...");
	const auto page = CsvParser::ParseCsv(csvContent);
	// CsvParser has already logged the reason, and the group stays as it was.
	if (!page)
		return;
	log("Parsed CSV data into page count = " + std::to_string(page->Count()));
	// The result is not needed here, since the fill logs its own errors.
	SpreadsheetFill::FillSingleType(dataToUpdate, *page, log);
}

}
