#pragma once
#include <string>

namespace SpreadsheetSync::Data {

/// A configuration record or group as the game keeps it: an object with an asset name.
class DataAsset {
public:
	virtual ~DataAsset() = default;
	/// The asset's own name (a created record is named by its group, see TypedDataAssetGroup).
	std::string name;
};

}
