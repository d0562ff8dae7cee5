#pragma once
#include "framework/SpreadsheetSync/Parser/ISpreadSheetParser.h"

#include "engine/Component.h"

namespace SpreadsheetSync::Data {
class DataAsset;
}

namespace SpreadsheetSync::Parser {

/// Fills one typed group from CSV text it is given, creating the records it lacks.
class SpreadSheetPageParser final : public engine::Component, public ISpreadSheetParser {
public:
	void ParseAndFill(const std::string& csvContent) override;

	Data::DataAsset* dataToUpdate = nullptr;
	bool debug = false;
};

}
