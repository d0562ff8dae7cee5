#pragma once
#include "framework/SpreadsheetSync/Parser/ISpreadSheetParser.h"

#include "engine/Component.h"

#include <vector>

namespace SpreadsheetSync::Data {
class DataAsset;
}

namespace SpreadsheetSync::Parser {

/// Fills a list of records and plain groups from CSV text it is given.
class SpreadSheetLinesParser final : public engine::Component, public ISpreadSheetParser {
public:
	void ParseAndFill(const std::string& csvContent) override;

	std::vector<Data::DataAsset*> dataToUpdate;
	bool debug = false;
};

}
