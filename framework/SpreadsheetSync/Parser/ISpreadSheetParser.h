/*
 * Common entry point for components that fill records from CSV text.
 */
#pragma once
#include <string>

namespace SpreadsheetSync::Parser {

class ISpreadSheetParser {
public:
	virtual ~ISpreadSheetParser() = default;
	virtual void ParseAndFill(const std::string& csvContent) = 0;
};

}
