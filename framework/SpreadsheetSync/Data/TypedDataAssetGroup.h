/*
 * Keeps records of one type and makes new ones for callers that know only the untyped interface. A
 * caller first takes a record from CreateSubAsset, fills it, then passes it to AddSubAsset. Names
 * are derived from the records already in the group, so two records created before either is added
 * get the same name.
 */
#pragma once
#include "framework/SpreadsheetSync/Data/DataAsset.h"
#include "framework/SpreadsheetSync/Data/IDataAssetGroup.h"

#include <charconv>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace SpreadsheetSync::Data {

/// A record group that makes its own records, named subAssetName + "_" + a running number of at least
/// two digits (Level_01, Level_12, Level_123).
template <class T>
class TypedDataAssetGroup : public DataAsset, public ITypedDataAssetGroup {
public:
	[[nodiscard]] std::vector<DataAsset*> List() override
	{
		std::vector<DataAsset*> list;
		for (const auto& record : _list)
			list.push_back(record.get());
		return list;
	}
	[[nodiscard]] std::shared_ptr<DataAsset> CreateSubAsset() override
	{
		auto record = std::make_shared<T>();
		record->name = NextSubAssetName();
		return record;
	}
	bool AddSubAsset(std::shared_ptr<DataAsset> record) override
	{
		// A null record also fails this cast and is refused.
		auto typed = std::dynamic_pointer_cast<T>(record);
		if (!typed)
			return false;
		_list.push_back(std::move(typed));
		return true;
	}
	void Add(std::shared_ptr<T> value) { _list.push_back(std::move(value)); }
	void ClearRecords() { _list.clear(); }
	[[nodiscard]] const std::vector<std::shared_ptr<T>>& records() const { return _list; }
	[[nodiscard]] std::size_t size() const { return _list.size(); }

	std::string subAssetName = "Level";

protected:
	[[nodiscard]] std::string NextSubAssetName() const
	{
		const std::string base = subAssetName + "_";
		// The next number follows the largest one in use, so gaps are not refilled: Level_01 and
		// Level_07 lead to Level_08. Names with another prefix or a non-numeric ending, such as
		// Level_3b, are not counted.
		long long largest = 0;
		for (const auto& record : _list) {
			if (!record || record->name.rfind(base, 0) != 0)
				continue;
			const std::string rest = record->name.substr(base.size());
			long long number = 0;
			const auto result = std::from_chars(rest.data(), rest.data() + rest.size(), number);
			if (result.ec == std::errc() && result.ptr == rest.data() + rest.size() && !rest.empty())
				largest = std::max(largest, number);
		}
		char digits[32];
		std::snprintf(digits, sizeof(digits), "%02lld", largest + 1);
		return base + digits;
	}

	std::vector<std::shared_ptr<T>> _list;
};

}
