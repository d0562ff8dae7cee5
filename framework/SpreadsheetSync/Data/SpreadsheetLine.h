#pragma once
#include <string>
#include <utility>
#include <vector>

namespace SpreadsheetSync::Data {

/// One spreadsheet row without its key column: cell texts by column name, in column order, names unique.
class SpreadsheetLine final {
public:
	/// Stores a cell; a name already present has its text replaced where it stands.
	void Set(const std::string& column, std::string text)
	{
		for (auto& [name, value] : _cells)
			if (name == column) {
				value = std::move(text);
				return;
			}
		_cells.emplace_back(column, std::move(text));
	}
	/// The cell text, or null when the row lacks the column.
	[[nodiscard]] const std::string* TryGet(const std::string& column) const
	{
		for (const auto& [name, value] : _cells)
			if (name == column)
				return &value;
		return nullptr;
	}
	[[nodiscard]] const std::vector<std::pair<std::string, std::string>>& cells() const { return _cells; }
	[[nodiscard]] std::size_t size() const { return _cells.size(); }

private:
	std::vector<std::pair<std::string, std::string>> _cells;
};

}
