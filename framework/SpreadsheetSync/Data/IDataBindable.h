#pragma once
#include "framework/SpreadsheetSync/Data/BindableMember.h"

#include <string>
#include <vector>

namespace SpreadsheetSync::Data {

class SpreadsheetLine;

/// The binding contract of a record filled from a spreadsheet row: its key and how a row fills it.
class IDataBindable {
public:
	virtual ~IDataBindable() = default;
	/// The record's `id`: the row key in the sheet.
	[[nodiscard]] virtual const std::string& GetId() const = 0;
	virtual void SetId(std::string id) = 0;
	virtual void Parse(const SpreadsheetLine& spreadsheetData) = 0;

	/// The public members a row may fill, by name (C++ has no reflection, so each record lists them).
	[[nodiscard]] virtual std::vector<BindableMember> BindableMembers() = 0;
	/// Namespace and class joined by dots, for the binder's messages.
	[[nodiscard]] virtual std::string TypeFullName() const = 0;
};

}
