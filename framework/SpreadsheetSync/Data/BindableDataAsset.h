#pragma once
#include "framework/SpreadsheetSync/Data/DataAsset.h"
#include "framework/SpreadsheetSync/Data/DataBinder.h"
#include "framework/SpreadsheetSync/Data/IDataBindable.h"

namespace SpreadsheetSync::Data {

/// A ready-made bindable record: a text key and the binder behind Parse. Derived records add their
/// members to BindableMembers.
class BindableDataAsset : public DataAsset, public IDataBindable {
public:
	std::string id;

	[[nodiscard]] const std::string& GetId() const override { return id; }
	void SetId(std::string value) override { id = std::move(value); }
	void Parse(const SpreadsheetLine& spreadsheetData) override { DataBinder::Bind(*this, spreadsheetData); }
	[[nodiscard]] std::vector<BindableMember> BindableMembers() override { return {BindableMember::Text("id", id)}; }
	[[nodiscard]] std::string TypeFullName() const override { return "SpreadsheetSync.Data.BindableDataAsset"; }
};

}
