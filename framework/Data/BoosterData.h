#pragma once
#include "framework/SpreadsheetSync/Data/DataAsset.h"
#include "framework/SpreadsheetSync/Data/DataBinder.h"
#include "framework/SpreadsheetSync/Data/IDataBindable.h"

#include <string>

namespace Kestrane {

/// One booster's offer. Its position in BoosterDataGroup is the booster index.
class BoosterData final : public SpreadsheetSync::Data::DataAsset, public SpreadsheetSync::Data::IDataBindable {
public:
	/// Also the booster's display name in the purchase and announcement popups.
	std::string id;
	std::string description;
	int priceCoin = 0;
	/// Boosters received for one coin purchase.
	int getPerCoin = 1;
	/// Boosters received for one rewarded advertisement.
	int getPerReward = 1;

	[[nodiscard]] const std::string& GetId() const override { return id; }
	void SetId(std::string value) override { id = std::move(value); }
	void Parse(const SpreadsheetSync::Data::SpreadsheetLine& spreadsheetData) override
	{
		SpreadsheetSync::Data::DataBinder::Bind(*this, spreadsheetData);
	}
	[[nodiscard]] std::vector<SpreadsheetSync::Data::BindableMember> BindableMembers() override
	{
		using M = SpreadsheetSync::Data::BindableMember;
		return {M::Text("id", id), M::Text("description", description), M::Int("priceCoin", priceCoin),
			M::Int("getPerCoin", getPerCoin), M::Int("getPerReward", getPerReward)};
	}
	[[nodiscard]] std::string TypeFullName() const override { return "Kestrane.BoosterData"; }
};

}
