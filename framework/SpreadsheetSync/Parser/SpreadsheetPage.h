#pragma once
#include "framework/SpreadsheetSync/Data/SpreadsheetLine.h"

#include <string>
#include <utility>
#include <vector>

namespace SpreadsheetSync::Parser {

/// One downloaded page: rows by their key (the first cell), in row order, keys unique.
class SpreadsheetPage final {
public:
	/// False (and nothing added) when the key is already present.
	bool Add(std::string key, Data::SpreadsheetLine line)
	{
		if (TryGet(key) != nullptr)
			return false;
		_rows.emplace_back(std::move(key), std::move(line));
		return true;
	}
	[[nodiscard]] const Data::SpreadsheetLine* TryGet(const std::string& key) const
	{
		for (const auto& [rowKey, line] : _rows)
			if (rowKey == key)
				return &line;
		return nullptr;
	}
	[[nodiscard]] const std::vector<std::pair<std::string, Data::SpreadsheetLine>>& rows() const { return _rows; }
	[[nodiscard]] std::size_t Count() const { return _rows.size(); }

private:
	std::vector<std::pair<std::string, Data::SpreadsheetLine>> _rows;
};

}
