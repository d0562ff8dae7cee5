/*
 * Runs an integer currency and two wallets through additions and spends. The wallet check is a
 * template that takes the wallet type and a pointer to its save field, so coins and stars go
 * through the same load, spend, add and save steps. Overspending empties the balance, and
 * additions saturate instead of overflowing.
 */
#include "framework/Economy/CoinCurrency.h"
#include "framework/Economy/Currency.h"
#include "framework/Economy/StarCurrency.h"
#include "framework/Infrastracture/Services/Saving/SaveData.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

using namespace Kestrane::Infastructure;

TEST(CurrencyInt, Table)
{
	struct Case {
		const char* name;
		int start;
		bool add;
		int amount;
		int expected;
	};
	const Case cases[] = {
		{"spend more than there is empties", 3, false, 10, 0},
		{"spend exactly", 7, false, 7, 0},
		{"spend part", 7, false, 2, 5},
		{"add", 0, true, 5, 5},
		{"add saturates", INT_MAX - 1, true, 5, INT_MAX},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.name);
		CurrencyInt currency(c.start);
		int raised = 0;
		currency.OnChanged.Add([&raised] { ++raised; });
		if (c.add)
			currency.AddCurrency(c.amount);
		else
			currency.SpendCurrency(c.amount);
		EXPECT_EQ(currency.Value(), c.expected);
		EXPECT_EQ(raised, 1);
	}
	EXPECT_TRUE(CurrencyInt(7).IsEnoughCurrency(7));
	EXPECT_FALSE(CurrencyInt(6).IsEnoughCurrency(7));
}

template <class Wallet>
void CheckWallet(int Services::EconomyData::*field)
{
	Wallet wallet;
	Services::SaveData tree;
	tree.EconomyData = std::make_shared<Services::EconomyData>();
	tree.EconomyData.get()->*field = 120;
	int raised = 0;
	wallet.OnChanged().Add([&raised] { ++raised; });
	wallet.ReadSaveData(tree);
	// Loading sets both the current and the previous count to 120 and raises nothing, so listeners
	// see no change from 0 to 120.
	EXPECT_EQ(wallet.Count(), 120);
	EXPECT_EQ(wallet.Previous(), 120);
	EXPECT_EQ(raised, 0);

	wallet.Spend(200);
	EXPECT_EQ(wallet.Count(), 0);
	EXPECT_EQ(wallet.Previous(), 120);
	wallet.Add(5);
	wallet.Add(0);
	// Add(0) counts as a change too: it moves the previous count from 0 to 5 and raises the third
	// notification, after Spend(200) and Add(5).
	EXPECT_EQ(wallet.Previous(), 5);
	EXPECT_EQ(raised, 3);
	wallet.WriteSaveData(tree);
	EXPECT_EQ(tree.EconomyData.get()->*field, 5);
}

TEST(Wallets, ReadChangeAndWriteTheirOwnField)
{
	{
		SCOPED_TRACE("coins");
		CheckWallet<CoinCurrency>(&Services::EconomyData::Coins);
	}
	{
		SCOPED_TRACE("stars");
		CheckWallet<StarCurrency>(&Services::EconomyData::Stars);
	}
}

}
