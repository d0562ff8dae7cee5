/*
 * Follows booster stock from purchase to saved progress, and the one-time announcement of a newly
 * opened booster. Pressing an empty button opens a purchase popup some frames later; a coin
 * payment or a rewarded advertisement then raises the count held by the button. That count is
 * separate from the live progress, which receives it at a save or when the bar is destroyed.
 * Announcements work differently and write to the live list at once.
 */
#include "tests/interface/UILogic/Boosters/BoosterBarRig.h"

#include "interface/UILogic/Buttons/BuyBoosterButton.h"
#include "interface/UILogic/Popup/BuyBoosterPopup.h"
#include "interface/UILogic/Popup/OpenBoosterPopup.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

namespace {

using namespace Kestrane::GameLogic;
using BoosterBarRig::Rig;
using Kestrane::Infastructure::Placement;
using OutcomeTestKit::Frame;

// Passes over popups that exist but are hidden, so null means that none of this type is showing.
template <class TPopup>
TPopup* Open(Rig& rig)
{
	auto popups = rig.runtime.FindObjectsOfType<TPopup>();
	for (TPopup* popup : popups)
		if (popup->gameObject().activeInHierarchy())
			return popup;
	return nullptr;
}

// Gives "?" when the part or its text is missing, which keeps a wrong name from passing as empty
// text.
std::string TextAt(const engine::Component& popup, const std::string& name)
{
	const engine::GameObject* object = Rig::Part(popup, name);
	const auto* text = object != nullptr ? object->TryGetComponent<engine::Text>() : nullptr;
	return text != nullptr ? text->text() : "?";
}

// Expects the part to exist and to carry a button; there is no fallback as in TextAt.
bool Interactable(const engine::Component& popup, const std::string& name)
{
	return Rig::Part(popup, name)->GetComponent<engine::Button>().interactable();
}

// Presses the empty saucer button and waits for the purchase popup.
BuyBoosterPopup* OpenPurchase(Rig& rig, int index = 2)
{
	// The button must have no stock, otherwise this press would use the booster. The wait below is
	// bounded, so a popup that does not come gives null, and callers assert on the result before
	// using it.
	rig.PressActive(index);
	rig.runtime.RunUntil([&] { return Open<BuyBoosterPopup>(rig) != nullptr; }, 20, Frame);
	return Open<BuyBoosterPopup>(rig);
}

TEST(BoosterPurchase, TheCoinOfferNeedsMoreThanThePriceDecidedWhenThePopupOpens)
{
	struct Case {
		int coins;
		bool payable;
	};
	// The two rows sit on either side of the strict comparison with the price of 300: exactly 300
	// coins are refused, 301 are enough.
	for (const Case c : {Case{300, false}, Case{301, true}}) {
		SCOPED_TRACE(c.coins);
		Rig rig;
		rig.reward.coins = c.coins;
		rig.Build(3, {1, 1, 0});
		BuyBoosterPopup* popup = OpenPurchase(rig);
		ASSERT_NE(popup, nullptr);
		EXPECT_EQ(TextAt(*popup, "Name"), "Flying saucer");
		EXPECT_EQ(TextAt(*popup, "Description"), "About Flying saucer");
		EXPECT_EQ(TextAt(*popup, "Price"), "300");
		const auto& coinOffer = Rig::Part(*popup, "BuyCoinsButton")->GetComponent<BuyBoosterButton>();
		const auto& adsOffer = Rig::Part(*popup, "BuyAdsButton")->GetComponent<BuyBoosterButton>();
		// The coin offer shows getPerCoin of record 2, which is 2 + 2 = 4, and the other offer
		// shows getPerReward, which is 1.
		EXPECT_EQ(TextAt(coinOffer, "Count"), "+4");
		EXPECT_EQ(TextAt(adsOffer, "Count"), "+1");
		EXPECT_TRUE(Rig::Part(*popup, std::string("Icon_") + "Icons/Booster/FlyingSaucer")->activeSelf());
		EXPECT_FALSE(Rig::Part(*popup, std::string("Icon_") + "Icons/Booster/StepBack")->activeSelf());
		EXPECT_EQ(Interactable(*popup, "BuyCoinsButton"), c.payable);
		// The coin count changing while the popup is open leaves the offer as it was.
		rig.reward.coins = c.payable ? 0 : 1000;
		rig.runtime.Frame(Frame);
		EXPECT_EQ(Interactable(*popup, "BuyCoinsButton"), c.payable);
		// Restored before the press so that the payment can be checked exactly: 301 - 300 leaves
		// 1, and the refused row keeps its 300.
		rig.reward.coins = c.coins;
		Rig::Press(*Rig::Part(*popup, "BuyCoinsButton"));
		rig.runtime.RunFor(0.2F, Frame);
		EXPECT_EQ(rig.Button(2).count(), c.payable ? 4 : 0);
		EXPECT_EQ(rig.Button(2).state(), c.payable ? BoosterButtonState::CanUse : BoosterButtonState::CountZero);
		EXPECT_EQ(rig.reward.coins, c.payable ? 1 : 300);
		EXPECT_EQ(Open<BuyBoosterPopup>(rig) == nullptr, c.payable) << "a purchase closes the popup";
	}
}

TEST(BoosterPurchase, TheAdvertisementGrantsOnlyWhenItRewardsAndAsksForTheBoostersPlacement)
{
	Rig rig;
	rig.Build(3, {1, 1, 0});
	BuyBoosterPopup* popup = OpenPurchase(rig);
	ASSERT_NE(popup, nullptr);
	EXPECT_TRUE(Interactable(*popup, "BuyAdsButton"));
	Rig::Press(*Rig::Part(*popup, "BuyAdsButton"));
	ASSERT_EQ(rig.reward.placements.size(), 1U);
	EXPECT_EQ(rig.reward.placements.back(), Placement::ufo);
	// Ends the advertisement without a reward. The stock must stay at 0 and the popup must stay
	// usable, because the same popup is pressed again below.
	rig.reward.CloseAd();
	rig.runtime.Frame(Frame);
	EXPECT_EQ(rig.Button(2).count(), 0);
	ASSERT_NE(Open<BuyBoosterPopup>(rig), nullptr) << "no reward, the popup stays";

	Rig::Press(*Rig::Part(*popup, "BuyAdsButton"));
	rig.reward.DeliverReward();
	rig.runtime.RunFor(0.2F, Frame);
	EXPECT_EQ(rig.Button(2).count(), 1);
	EXPECT_EQ(Open<BuyBoosterPopup>(rig), nullptr);

	// Index 2 was covered by the request above. Indexes outside 0 to 2, on either side, must give
	// the unkown placement.
	EXPECT_EQ(BuyBoosterButton::GetBoosterPlacement(0), Placement::backstep);
	EXPECT_EQ(BuyBoosterButton::GetBoosterPlacement(1), Placement::slot);
	EXPECT_EQ(BuyBoosterButton::GetBoosterPlacement(3), Placement::unkown);
	EXPECT_EQ(BuyBoosterButton::GetBoosterPlacement(-1), Placement::unkown);
}

TEST(BoosterPurchase, ADoublePressOpensOnePopupAndOnlyTheLatestPopupFeedsTheStock)
{
	Rig rig;
	// Far above any price in the records, so the coin offer is open in every popup here.
	rig.reward.coins = 10000;
	// Past the opening levels, so that no announcement is open beside it.
	rig.Build(5, {0, 1, 1});
	// Both presses come before any frame runs, so the second arrives while the first popup is
	// still on its way.
	rig.PressActive(0);
	rig.PressActive(0);
	rig.runtime.RunFor(0.3F, Frame);
	EXPECT_EQ(rig.popups->GetOpenPopupsCount(), 1);
	// A tracked reference and not a plain pointer, because the popup is closed below and may be
	// destroyed; Get is checked for null before the old popup is used.
	const engine::Ref<BuyBoosterPopup> first(Open<BuyBoosterPopup>(rig));
	ASSERT_TRUE(first.Alive());
	first->Close();
	rig.runtime.RunFor(0.3F, Frame);
	BuyBoosterPopup* second = OpenPurchase(rig, 0);
	ASSERT_NE(second, nullptr);
	// A purchase popup left over from before (however it was kept) no longer reaches the stock.
	if (BuyBoosterPopup* old = first.Get(); old != nullptr && old != second)
		old->OnBuyed.Raise(5);
	Rig::Press(*Rig::Part(*second, "BuyCoinsButton"));
	rig.runtime.RunFor(0.2F, Frame);
	// The stock goes from 0 to 2. Had the old popup's 5 got through as well, it would be 7.
	EXPECT_EQ(rig.Button(0).count(), 2) << "getPerCoin of the step back";
}

TEST(BoosterStock, ReachesTheLiveProgressAtASaveAndWhenTheBarGoesAndThenNoLonger)
{
	Rig rig;
	rig.Build(3, {2, 1, 1});
	// The button now holds 1 while the progress still says 2; the save below brings them together.
	rig.PressActive(0);
	EXPECT_EQ((*rig.tree->BoosterData)[0].Count, 2) << "not at each change";
	rig.saves.Save();
	EXPECT_EQ((*rig.tree->BoosterData)[0].Count, 1);
	rig.PressActive(1);
	// No save comes between this use and the destruction, so the 0 read below can only have been
	// written by the bar as it went.
	rig.runtime.Destroy(*rig.canvas);
	rig.runtime.Frame(Frame);
	EXPECT_EQ((*rig.tree->BoosterData)[1].Count, 0);
	// Gone, the buttons write nothing more.
	(*rig.tree->BoosterData)[1].Count = 7;
	// A button still registered as a writer would put its own 0 over the 7 here.
	rig.saves.Save();
	EXPECT_EQ((*rig.tree->BoosterData)[1].Count, 7);
}

TEST(BoosterAnnouncement, ANewlyOpenedBoosterIsAnnouncedOnceAndListed)
{
	Rig rig;
	// Level index 2 is where booster 1 opens, and nobody has been told of it yet.
	rig.Build(2);
	rig.runtime.RunUntil([&] { return Open<OpenBoosterPopup>(rig) != nullptr; }, 20, Frame);
	OpenBoosterPopup* popup = Open<OpenBoosterPopup>(rig);
	ASSERT_NE(popup, nullptr);
	EXPECT_EQ(TextAt(*popup, "Name"), "Extra place");
	EXPECT_EQ(TextAt(*popup, "Description"), "About Extra place");
	EXPECT_EQ(*rig.tree->NotifiedAboutBoosters, std::vector<int>{1}) << "straight into the live list";
	popup->Close();
	rig.runtime.RunFor(0.3F, Frame);

	// The same level again (after a loss): nothing.
	rig.runtime.Destroy(*rig.canvas);
	// Lets the destruction finish before the next bar is built.
	rig.runtime.Frame(Frame);
	// The list already holds 1, and that entry is what keeps the second bar quiet; the tree is the
	// same one throughout.
	rig.Build(2);
	rig.runtime.RunFor(0.3F, Frame);
	EXPECT_EQ(Open<OpenBoosterPopup>(rig), nullptr);
	EXPECT_EQ(*rig.tree->NotifiedAboutBoosters, std::vector<int>{1});
	// A level that opens none says nothing either.
	rig.runtime.Destroy(*rig.canvas);
	rig.runtime.Frame(Frame);
	rig.Build(0);
	rig.runtime.RunFor(0.3F, Frame);
	EXPECT_EQ(Open<OpenBoosterPopup>(rig), nullptr);
}

}
