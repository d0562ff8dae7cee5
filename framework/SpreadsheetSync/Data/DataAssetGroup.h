/*
 * Holds records in insertion order behind shared pointers and gives them out through the untyped
 * List and the typed Get and records. The pointers from List are not owning, so they are valid
 * only while something, normally the group, keeps the record alive.
 */
#pragma once
#include "framework/SpreadsheetSync/Data/DataAsset.h"
#include "framework/SpreadsheetSync/Data/IDataAssetGroup.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace SpreadsheetSync::Data {

/// A plain record group.
template <class T>
class DataAssetGroup : public DataAsset, public IDataAssetGroup {
public:
	[[nodiscard]] std::vector<DataAsset*> List() override
	{
		std::vector<DataAsset*> list;
		for (const auto& record : _list)
			list.push_back(record.get());
		return list;
	}
	/// The record at index clamped into the list; null when the group is empty.
	[[nodiscard]] T* Get(int index) const
	{
		if (_list.empty())
			return nullptr;
		// With three records, index 7 gives the last one and index -1 the first.
		const int last = static_cast<int>(_list.size()) - 1;
		return _list[static_cast<std::size_t>(std::clamp(index, 0, last))].get();
	}
	void Add(std::shared_ptr<T> value) { _list.push_back(std::move(value)); }
	[[nodiscard]] const std::vector<std::shared_ptr<T>>& records() const { return _list; }

	std::string subAssetName = "Level";
	std::string subAssetIds;

protected:
	std::vector<std::shared_ptr<T>> _list;
};

}
