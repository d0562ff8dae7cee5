/*
 * Checks the win popup in two stages: first the roulette alone, on a hand-built row of cells, then
 * the whole popup from its template. The arrow's position selects the nearest cell, whose
 * multiplier sets what the advertisement claim shows and pays, while the plain claim pays a fixed
 * amount and stops the arrow. Coins fly at a press, but an advertisement claim adds to the wallet
 * only once the test delivers the reward. The rig's wallet, sounds and rewards live through all
 * cases of a test, so loops clear them or compare with earlier counts.
 */
#include "interface/UILogic/Buttons/ClaimAdsButton.h"
#include "interface/UILogic/Buttons/ClaimButton.h"
#include "interface/UILogic/Popup/RouletteManager.h"
#include "interface/UILogic/Popup/RouletteMultiplierElement.h"
#include "interface/UILogic/Popup/WinPopup.h"

#include "content/Popups/WinPopupTemplate.h"
#include "framework/Popup/ButtonWraper.h"
#include "tests/interface/OutcomeTestKit.h"

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using namespace OutcomeTestKit;
using Kestrane::GameLogic::ClaimAdsButton;
using Kestrane::GameLogic::ClaimButton;
using Kestrane::GameLogic::RouletteManager;
using Kestrane::GameLogic::RouletteMultiplierElement;
using Kestrane::GameLogic::WinPopup;
using Kestrane::Infastructure::Placement;

/// A bare roulette on a canvas: cells of width 100 centred at x = -200, -100, 0, 100, 200.
class RouletteTest : public ::testing::Test {
protected:
	// Makes one cell per value, from left to right: cell i is centred at -200 + 100 * i, so cell 3
	// is at 100. The arrow is a child of the same row and starts at x = 0, so its x can be
	// compared directly with those of the cells. The returned roulette has not been started with
	// Run.
	RouletteManager& Build(const std::vector<float>& values, float speed)
	{
		engine::GameObject& canvas = runtime.CreateGameObject("Canvas");
		canvas.AddComponent<engine::Canvas>();
		engine::RectTransform::Ensure(canvas);
		engine::GameObject& row = runtime.CreateGameObject("Roulette", &canvas.transform());
		engine::RectTransform::Ensure(row).SetSizeDelta({500.0F, 100.0F});
		std::vector<RouletteMultiplierElement*> cells;
		for (std::size_t i = 0; i < values.size(); ++i) {
			engine::GameObject& cell = runtime.CreateGameObject("Cell" + std::to_string(i), &row.transform());
			auto& rect = engine::RectTransform::Ensure(cell);
			rect.SetSizeDelta({100.0F, 80.0F});
			rect.SetAnchoredPosition({-200.0F + 100.0F * static_cast<float>(i), 0.0F});
			cells.push_back(&cell.AddComponent<RouletteMultiplierElement>(values[i]));
		}
		engine::GameObject& arrow = runtime.CreateGameObject("Arrow", &row.transform());
		arrowRect = &engine::RectTransform::Ensure(arrow);
		arrowRect->SetSizeDelta({20.0F, 20.0F});
		auto& roulette = row.AddComponent<RouletteManager>(arrowRect, cells);
		roulette.movementSpeed = speed;
		return roulette;
	}

	engine::LogCapture log;
	engine::Runtime runtime;
	engine::RectTransform* arrowRect = nullptr;
};

TEST_F(RouletteTest, MultiplierUnderTheArrowOverTime)
{
	// Speed 100 per second from x = 0, moving right: the edges are at -250 and +250.
	struct Case {
		const char* name;
		float seconds;
		float x;
		float multiplier;
	};
	const Case cases[] = {
		{"at the start, over the middle cell", 0.0F, 0.0F, 5.0F},
		{"half a cell to the right: the two cells are equally near and the earlier one wins", 0.5F, 50.0F, 5.0F},
		{"over the fourth cell", 1.0F, 100.0F, 3.0F},
		{"at the right edge, turning", 2.5F, 250.0F, 2.0F},
		{"back over the fourth cell", 4.0F, 100.0F, 3.0F},
		{"over the first cell on the way left", 6.5F, -150.0F, 1.0F},
		{"at the left edge, turning", 7.5F, -250.0F, 1.0F},
		{"on the way right again", 9.5F, -50.0F, 2.0F},
	};
	RouletteManager& roulette = Build({1.0F, 2.0F, 5.0F, 3.0F, 2.0F}, 100.0F);
	// A frame of zero length lets the roulette work out its edges without moving the arrow. They
	// lie half a cell beyond the outer centres: -200 - 50 = -250 and 200 + 50 = 250.
	runtime.Frame(0.0F);
	EXPECT_FLOAT_EQ(roulette.GetLeftEdge(), -250.0F);
	EXPECT_FLOAT_EQ(roulette.GetRightEdge(), 250.0F);
	roulette.Run();
	// Time adds up over the cases, so they must stay in rising order. The small tolerance in the
	// loop keeps rounding in the sum of 0.1 s steps from causing an extra frame.
	float played = 0.0F;
	for (const Case& c : cases) {
		SCOPED_TRACE(c.name);
		// Steps of 0.1 s land exactly on the edges.
		while (played < c.seconds - 1e-4F) {
			runtime.Frame(0.1F);
			played += 0.1F;
		}
		// At 4 s, for example, the arrow has been at 250 after 2.5 s and come back 150, which
		// gives 100. At 6.5 s it is at -150, equally near to the first two cells, and the earlier
		// one gives 1.
		EXPECT_NEAR(arrowRect->anchoredPosition().x, c.x, 0.01F);
		EXPECT_FLOAT_EQ(roulette.GetMultiplier(), c.multiplier);
	}
}

TEST_F(RouletteTest, TurnsInTheFirstFrameThatReachesOrPassesAnEdgeAndStopHoldsIt)
{
	RouletteManager& roulette = Build({2.0F, 3.0F}, 100.0F);
	// The cells span -250..-50: from x = 0 the arrow already stands past the right edge.
	roulette.Run();
	// The arrow first moves 0.3 * 100 = 30 and only then turns, so it ends at 30 although the edge
	// is at -50.
	runtime.Frame(0.3F);
	EXPECT_NEAR(arrowRect->anchoredPosition().x, 30.0F, 0.01F) << "the step is not clamped";
	EXPECT_FALSE(roulette.isMovingRight());
	runtime.Frame(0.5F);
	// 30 - 50 = -20 is still past the right edge, but the arrow is already moving left and must
	// not turn again.
	EXPECT_NEAR(arrowRect->anchoredPosition().x, -20.0F, 0.01F);
	roulette.Stop();
	runtime.Frame(1.0F);
	EXPECT_NEAR(arrowRect->anchoredPosition().x, -20.0F, 0.01F);
	EXPECT_FALSE(roulette.isMovingRight()) << "a stop keeps the direction";
	// From -20 the cell at -100 is nearer than the one at -200, so the second value, 3, is chosen.
	EXPECT_FLOAT_EQ(roulette.GetMultiplier(), 3.0F);
}

TEST_F(RouletteTest, NoCellGivesOneWithAnError)
{
	// Without cells there is nothing near the arrow: the lookup gives null, and the multiplier
	// falls back to 1, which leaves an amount unchanged.
	RouletteManager& roulette = Build({}, 100.0F);
	EXPECT_EQ(roulette.GetClosestMultiplier(), nullptr);
	EXPECT_FLOAT_EQ(roulette.GetMultiplier(), 1.0F);
	EXPECT_TRUE(log.Contains(RouletteManager::NoMultiplierError));
}

/// The win popup from its real template, shown by the real popup service.
class WinPopupTest : public ::testing::Test, public OutcomeRig {
protected:
	// The two amounts differ, so a test can tell which claim paid: 40 for the plain one, 25 times
	// the multiplier for the other.
	WinPopupTest()
	{
		economy.MoneyForWin = 40;
		economy.MoneyForWinAds = 25;
	}

	engine::Ref<WinPopup> ShowWin() { return Show<WinPopup>(POPUP::WinPopup); }

	static engine::GameObject& Need(const engine::Component& popup, const char* name)
	{
		return Need(popup.gameObject(), name);
	}
	// Searches the whole subtree, hidden objects included, and takes the first match. It throws
	// when there is none, so callers may use the result unchecked. A name such as Count occurs
	// under both claim buttons, so start the search from the button that is meant.
	static engine::GameObject& Need(const engine::GameObject& root, const char* name)
	{
		engine::GameObject* part = nullptr;
		for (engine::GameObject* object : root.Subtree(true))
			if (part == nullptr && object->name() == name)
				part = object;
		if (part == nullptr)
			throw std::runtime_error(std::string("missing ") + name);
		return *part;
	}
	// The path argument is compared with single object names and is not split into parts.
	static std::string TextOf(const engine::Component& popup, const char* path)
	{
		return Need(popup, path).GetComponent<engine::Text>().text();
	}
	// Puts the arrow over the cell of the given index.
	static void PointAt(WinPopup& popup, int cell)
	{
		// The roulette is stopped first, as a running one would move the arrow away in the next
		// frame. Only x is changed, because the cells are chosen along the row.
		auto& roulette = *popup.gameObject().TryGetComponentInChildren<RouletteManager>(true);
		roulette.Stop();
		auto& arrow = Need(popup, "Arrow").GetComponent<engine::RectTransform>();
		const float x = Need(popup, ("Cell" + std::to_string(cell)).c_str()).GetComponent<engine::RectTransform>().anchoredPosition().x;
		arrow.SetAnchoredPosition({x, arrow.anchoredPosition().y});
	}
	// Leaves out coins already marked for destruction, which can still be in the runtime's list.
	int FlyingCoins() const
	{
		int count = 0;
		for (const auto& object : runtime.objects())
			if (object->name() == "FlyingCoin" && !object->IsDestroying())
				++count;
		return count;
	}
};

TEST_F(WinPopupTest, TemplateGivesEveryClaimButtonADisplayTime)
{
	const engine::Ref<WinPopup> popup = ShowWin();
	ASSERT_TRUE(popup);
	ASSERT_EQ(popup->ClaimButtons().size(), 2U);
	ASSERT_GE(popup->DisplayTimes().size(), popup->ClaimButtons().size());
	for (const auto& button : popup->ClaimButtons())
		EXPECT_TRUE(button) << "every claim button exists";
	// Order matters here: entry 0 is the plain claim and entry 1 the advertisement claim, and
	// display times are matched to the buttons by position.
	EXPECT_NE(dynamic_cast<ClaimButton*>(popup->ClaimButtons()[0].Get()), nullptr);
	EXPECT_NE(dynamic_cast<ClaimAdsButton*>(popup->ClaimButtons()[1].Get()), nullptr);
	EXPECT_FALSE(log.Contains("display times"));
	const auto* roulette = popup->gameObject().TryGetComponentInChildren<RouletteManager>(true);
	ASSERT_NE(roulette, nullptr);
	EXPECT_NE(roulette->GetClosestMultiplier(), nullptr);
}

TEST_F(WinPopupTest, PlainClaimShowsAfterItsDelayAndTheAdvertisementClaimAtOnce)
{
	const engine::Ref<WinPopup> popup = ShowWin();
	ASSERT_TRUE(popup);
	EXPECT_FALSE(Need(*popup, "ClaimButton").activeSelf());
	EXPECT_TRUE(Need(*popup, "ClaimAdsButton").activeSelf());
	// The two waits put the checks 0.2 s before the delay ends and 0.1 s after it.
	runtime.RunFor(Kestrane::Content::PlainClaimDelay - 0.2F);
	EXPECT_FALSE(Need(*popup, "ClaimButton").activeSelf());
	runtime.RunFor(0.3F);
	EXPECT_TRUE(Need(*popup, "ClaimButton").activeSelf());
	auto* ads = popup->gameObject().TryGetComponentInChildren<ClaimAdsButton>(true);
	ASSERT_NE(ads, nullptr);
	runtime.Frame(Frame);
	EXPECT_EQ(Need(ads->gameObject(), "Count").GetComponent<engine::Text>().text(), std::to_string(ads->GetCountWithMyltiplayer()))
		<< "the advertisement claim's count follows the arrow every frame";
	EXPECT_EQ(Sounds("win"), 1);
}

TEST_F(WinPopupTest, AdvertisementClaimPaysTheMultipliedAmount)
{
	struct Case {
		const char* name;
		int cell;
		int shown;
	};
	// The template's cells are x2, x3, x5, x3, x2; 25 advertisement coins.
	const Case cases[] = {{"x2", 0, 50}, {"x3", 1, 75}, {"x5", 2, 125}};
	// Each case multiplies the 25 coins by the cell under the arrow, so cell 2 with x5 must show
	// and pay 125.
	for (const Case& c : cases) {
		SCOPED_TRACE(c.name);
		coins.adds.clear();
		const engine::Ref<WinPopup> popup = ShowWin();
		ASSERT_TRUE(popup);
		PointAt(*popup, c.cell);
		// The claim's text is refreshed once per frame, so a frame has to pass after the arrow is
		// placed.
		runtime.Frame(Frame);
		auto& ads = *popup->gameObject().TryGetComponentInChildren<ClaimAdsButton>(true);
		EXPECT_EQ(ads.GetCountWithMyltiplayer(), c.shown);
		EXPECT_EQ(Need(ads, "Count").GetComponent<engine::Text>().text(), std::to_string(c.shown));
		// Holds the number of coin_get sounds so far, since the rig keeps counting them over the
		// cases.
		const int savesBefore = Sounds("coin_get");
		Press(ads.gameObject());
		EXPECT_EQ(reward.placements.back(), Placement::multiplication);
		EXPECT_EQ(Sounds("coin_get"), savesBefore + 1) << "the coins fly at the press";
		EXPECT_TRUE(coins.adds.empty()) << "nothing is paid before the reward";
		reward.DeliverReward();
		ASSERT_EQ(coins.adds.size(), 1U);
		EXPECT_EQ(coins.adds[0], c.shown);
		popup->Close();
		runtime.Frame(Frame);
	}
}

TEST_F(WinPopupTest, RewardAfterThePopupIsGoneStillPaysTheAmountShownAtThePress)
{
	const engine::Ref<WinPopup> popup = ShowWin();
	ASSERT_TRUE(popup);
	// Cell 2 is x5, so 125 is the amount at the press. Neither the roulette nor the popup exists
	// when the reward arrives, so the claim must have kept that number itself.
	PointAt(*popup, 2);
	runtime.Frame(Frame);
	Press(*Part(*popup, "ClaimAdsButton"));
	popup->Close();
	runtime.RunFrames(3);
	ASSERT_FALSE(popup);
	reward.DeliverReward();
	ASSERT_EQ(coins.adds.size(), 1U);
	EXPECT_EQ(coins.adds[0], 125);
	EXPECT_EQ(FlyingCoins(), 0) << "the coins went with their popup";
}

TEST_F(WinPopupTest, AdvertisementClaimIsInteractableOnlyWhileAnAdvertisementIsReady)
{
	const engine::Ref<WinPopup> popup = ShowWin();
	ASSERT_TRUE(popup);
	auto& button = Need(*popup, "ClaimAdsButton").GetComponent<engine::Button>();
	EXPECT_TRUE(button.interactable());
	// The button has to follow readiness in both directions while the popup stays open, with one
	// frame to notice each change.
	reward.adReady = false;
	runtime.Frame(Frame);
	EXPECT_FALSE(button.interactable());
	reward.adReady = true;
	runtime.Frame(Frame);
	EXPECT_TRUE(button.interactable());
}

TEST_F(WinPopupTest, PlainClaimPaysOnceStopsTheRouletteAndIsSaved)
{
	const engine::Ref<WinPopup> popup = ShowWin();
	ASSERT_TRUE(popup);
	// Goes just past the delay, because the plain claim is hidden until then.
	runtime.RunFor(Kestrane::Content::PlainClaimDelay + 0.1F);
	auto& roulette = *popup->gameObject().TryGetComponentInChildren<RouletteManager>(true);
	EXPECT_TRUE(roulette.isRouletteActive());
	engine::GameObject& plain = Need(*popup, "ClaimButton");
	EXPECT_EQ(Need(plain, "Count").GetComponent<engine::Text>().text(), "40");
	Press(plain);
	// Comparing the whole list shows that the press made one payment and not merely that 40 was
	// among several.
	EXPECT_EQ(coins.adds, std::vector<int>{40});
	EXPECT_FALSE(roulette.isRouletteActive());
	EXPECT_FALSE(plain.GetComponent<engine::Button>().interactable());
	EXPECT_FALSE(runtime.preferences().GetString("Progress").empty()) << "the claim is stored at once";
	EXPECT_EQ(FlyingCoins(), 8);

	// The advertisement claim now pays a fixed amount, in addition.
	engine::Text& adsCount = Need(Need(*popup, "ClaimAdsButton"), "Count").GetComponent<engine::Text>();
	// The arrow stands still after the plain claim, so half a second later the text must be the
	// same, and that is also the amount the reward pays.
	const std::string shown = adsCount.text();
	runtime.RunFor(0.5F);
	EXPECT_EQ(adsCount.text(), shown);
	Press(Need(*popup, "ClaimAdsButton"));
	reward.DeliverReward();
	ASSERT_EQ(coins.adds.size(), 2U);
	EXPECT_EQ(std::to_string(coins.adds[1]), shown);
}

TEST_F(WinPopupTest, EachCoinFlyEndsAtTheCounterAndIsDestroyed)
{
	const engine::Ref<WinPopup> popup = ShowWin();
	ASSERT_TRUE(popup);
	Press(Need(*popup, "ClaimAdsButton"));
	EXPECT_EQ(FlyingCoins(), 8);
	// Two seconds are enough for all eight coins to land, and none may be left behind while the
	// popup is still open.
	runtime.RunFor(2.0F);
	EXPECT_EQ(FlyingCoins(), 0);
}

TEST_F(WinPopupTest, FeatureSliderShowsTheNextFeatureAndItsProgress)
{
	// Features enter at levels 5 (Box), 10 (Barn) and 15 (Conveyor); the index is 0-based.
	struct Case {
		int level;
		bool shown;
		const char* icon;
		const char* text;
		float progress;
	};
	const Case cases[] = {
		{0, true, "BoxIcon", "0/4", 0.0F},
		{3, true, "BoxIcon", "3/4", 0.75F},
		{4, true, "BoxIcon", "4/4", 1.0F},
		{5, true, "BarnIcon", "1/5", 0.2F},
		{9, true, "BarnIcon", "5/5", 1.0F},
		{10, true, "ConveyorIcon", "1/5", 0.2F},
		{14, true, "ConveyorIcon", "5/5", 1.0F},
		{15, false, "", "", 0.0F},
		{40, false, "", "", 0.0F},
	};
	// Progress counts from the previous feature's index to the next one's. Those indexes are 4, 9
	// and 14, so index 5 is 5 - 4 = 1 of 9 - 4 = 5, or 0.2. At index 4 the Box bar is full, and
	// Barn takes over at 5. After 14 no feature is left and the slider is hidden.
	for (const Case& c : cases) {
		SCOPED_TRACE("level index " + std::to_string(c.level));
		AtLevel(c.level);
		const engine::Ref<WinPopup> popup = ShowWin();
		ASSERT_TRUE(popup);
		engine::GameObject& slider = Need(*popup, "FeatureSlider");
		EXPECT_EQ(slider.activeSelf(), c.shown);
		// With the slider hidden, its icons, text and bar have no defined content to compare.
		if (c.shown) {
			for (const char* icon : {"BoxIcon", "BarnIcon", "ConveyorIcon"})
				EXPECT_EQ(Need(*popup, icon).activeSelf(), std::string(icon) == c.icon) << icon;
			EXPECT_EQ(TextOf(*popup, "ProgressText"), c.text);
			EXPECT_NEAR(Need(*popup, "Bar").GetComponent<engine::Slider>().value(), c.progress, 1e-5F);
		}
		popup->Close();
		runtime.Frame(Frame);
	}
}

TEST_F(WinPopupTest, CloseSoundsTwice)
{
	const engine::Ref<WinPopup> popup = ShowWin();
	ASSERT_TRUE(popup);
	popup->Close();
	// No frame runs in between, so both sounds must come from the Close call itself.
	EXPECT_EQ(Sounds("close_popup"), 2);
}

}
