#pragma once
#include <functional>
#include <string>
#include <vector>

namespace SpreadsheetSync::Data {
class DataAsset;
}

namespace SpreadsheetSync::Parser {

class SpreadsheetPage;

/// The two ways a page fills records. `log` receives the progress messages (callers pass a debug-only logger).
class SpreadsheetFill final {
public:
	using Logger = std::function<void(const std::string&)>;

	/// Updates the typed group's records by id and creates (and adds to the group) a record for every row that
	/// has none. Not a typed group: error "Wrong SO type". A record that is not bindable, or two with one id,
	/// stop the fill before anything changes. Returns false on those errors.
	static bool FillSingleType(Data::DataAsset* group, const SpreadsheetPage& page, const Logger& log);
	/// Updates every bindable record among the entries (plain groups give their records) from the row with its
	/// id; rows without a record are ignored.
	static void FillDifferentTypes(const std::vector<Data::DataAsset*>& dataToUpdate, const SpreadsheetPage& page,
		const Logger& log);
};

}
