#pragma once
#include "framework/SpreadsheetSync/Data/DataAsset.h"
#include "framework/SpreadsheetSync/Data/DataBinder.h"
#include "framework/SpreadsheetSync/Data/IDataBindable.h"

#include "engine/ui/Image.h"

#include <optional>
#include <string>

namespace Kestrane::Data::Quest {

/// One lobby quest. Its position in QuestGroupData is the quest index.
class QuestData final : public SpreadsheetSync::Data::DataAsset, public SpreadsheetSync::Data::IDataBindable {
public:
	/// "prefix.stage.number"; the key a completed quest is saved under.
	std::string id;
	/// Stars.
	int price = 1;
	std::string description;
	/// The picture's name comes from "Icon" in the quest file (ConfigRecordJson); a sheet row never writes it.
	engine::Sprite Icon;

	/// The second part of the id as a decimal integer (sign and surrounding white space allowed), or nothing.
	[[nodiscard]] std::optional<int> Stage() const;
	/// The third part, read the same way.
	[[nodiscard]] std::optional<int> Number() const;

	[[nodiscard]] const std::string& GetId() const override { return id; }
	void SetId(std::string value) override { id = std::move(value); }
	void Parse(const SpreadsheetSync::Data::SpreadsheetLine& spreadsheetData) override
	{
		SpreadsheetSync::Data::DataBinder::Bind(*this, spreadsheetData);
	}
	[[nodiscard]] std::vector<SpreadsheetSync::Data::BindableMember> BindableMembers() override
	{
		using M = SpreadsheetSync::Data::BindableMember;
		return {M::Text("id", id), M::Int("price", price), M::Text("description", description), M::OtherKind("Icon", &Icon.name)};
	}
	[[nodiscard]] std::string TypeFullName() const override { return "Kestrane.Data.Quest.QuestData"; }
};

}
