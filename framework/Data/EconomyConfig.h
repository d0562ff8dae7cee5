#pragma once
#include "framework/SpreadsheetSync/Data/DataAsset.h"
#include "framework/SpreadsheetSync/Data/DataBinder.h"
#include "framework/SpreadsheetSync/Data/IDataBindable.h"

#include <string>

namespace Kestrane {

/// Hearts, the heart timer, coin rewards and prices. Loaded from assets/config/EconomyConfig.json; the
/// values here are the fallback when that file or one of its fields cannot be read.
class EconomyConfig final : public SpreadsheetSync::Data::DataAsset, public SpreadsheetSync::Data::IDataBindable {
public:
	/// Hearts of a new player and the most a player can hold.
	int StartHearts = 5;
	/// Seconds for one heart to come back.
	int TimeToGetHeart = 1800;
	int MoneyForWin = 40;
	/// Before the roulette multiplier.
	int MoneyForWinAds = 80;
	int ReviveCost = 150;
	int RefillCost = 100;

	/// Row key; binding only.
	std::string id = "Economy";

	[[nodiscard]] const std::string& GetId() const override { return id; }
	void SetId(std::string value) override { id = std::move(value); }
	void Parse(const SpreadsheetSync::Data::SpreadsheetLine& spreadsheetData) override
	{
		SpreadsheetSync::Data::DataBinder::Bind(*this, spreadsheetData);
	}
	[[nodiscard]] std::vector<SpreadsheetSync::Data::BindableMember> BindableMembers() override
	{
		using M = SpreadsheetSync::Data::BindableMember;
		return {M::Int("StartHearts", StartHearts), M::Int("TimeToGetHeart", TimeToGetHeart),
			M::Int("MoneyForWin", MoneyForWin), M::Int("MoneyForWinAds", MoneyForWinAds),
			M::Int("ReviveCost", ReviveCost), M::Int("RefillCost", RefillCost), M::Text("id", id)};
	}
	[[nodiscard]] std::string TypeFullName() const override { return "Kestrane.EconomyConfig"; }
};

}
