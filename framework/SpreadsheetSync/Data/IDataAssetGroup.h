#pragma once
#include <memory>
#include <vector>

namespace SpreadsheetSync::Data {

class DataAsset;

/// A group of records in order.
class IDataAssetGroup {
public:
	virtual ~IDataAssetGroup() = default;
	/// A new list of the group's records; changing it does not change the group.
	[[nodiscard]] virtual std::vector<DataAsset*> List() = 0;
};

/// A group that can also make records of its type.
class ITypedDataAssetGroup {
public:
	virtual ~ITypedDataAssetGroup() = default;
	[[nodiscard]] virtual std::vector<DataAsset*> List() = 0;
	/// A new record named by the group's rule; not yet in the group and without an id.
	[[nodiscard]] virtual std::shared_ptr<DataAsset> CreateSubAsset() = 0;
	/// Appends a record made by CreateSubAsset; false (and nothing added) when it is of another type.
	virtual bool AddSubAsset(std::shared_ptr<DataAsset> record) = 0;
};

}
