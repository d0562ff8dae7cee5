/*
 * Checks how the reward service spends coins, shows rewarded advertisements, runs the caller's
 * action, reports to analytics and retries failed loads. Currency, mediation and saving are fakes,
 * while the analytics object is the real one and its logged lines are read back. The fake
 * mediation raises nothing by itself: a test raises its events by hand, with the unit id the
 * service was given. Delayed calls are collected instead of run, so retries are checked without
 * waiting.
 */
#include "framework/SDK/Ads/RewardService.h"

#include "engine/Log.h"
#include "framework/Economy/ICurrency.h"
#include "framework/SDK/Ads/AdsMediation.h"
#include "framework/SDK/Analytics/WyntoroAnalytics.h"
#include "tests/framework/Infrastracture/Services/Saving/FakeSaveLoadService.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using namespace Kestrane::Infastructure;

class FakeCoins final : public ICoinCurrency {
public:
	[[nodiscard]] int Previous() const override { return previous; }
	[[nodiscard]] int Count() const override { return count; }
	[[nodiscard]] engine::Event<>& OnChanged() override { return changed; }
	void Add(int amount) override { count += amount; }
	// Unlike Add, this records the old count and raises the change event. The clamp stops at zero:
	// spending 50 from 30 leaves 0.
	void Spend(int amount) override
	{
		previous = count;
		count = std::max(0, count - amount);
		changed.Raise();
	}
	int count = 0;
	int previous = 0;
	engine::Event<> changed;
};

class FakeMediation final : public AdsMediation {
public:
	void InitializeSdk() override { ++initialised; }
	void SetHasUserConsent(bool) override {}
	void LoadRewardedAd(const std::string&) override { ++loads; }
	[[nodiscard]] bool IsRewardedAdReady(const std::string&) const override { return ready; }
	// Showing uses up the advertisement, so a test that wants a second one must set ready again;
	// loading only counts and does not restore it.
	void ShowRewardedAd(const std::string& unit) override
	{
		shown.push_back(unit);
		ready = false;
	}
	void LoadBanner(const std::string&) override {}
	void LoadInterstitial(const std::string&) override {}

	int initialised = 0;
	int loads = 0;
	bool ready = true;
	std::vector<std::string> shown;
};

class RewardServiceTest : public ::testing::Test {
protected:
	// The mediation and the delayed call are in place before Initialize, which already asks for
	// the first load; the retry test relies on finding loads at 1.
	RewardServiceTest()
	{
		analytics.Construct(config, saves);
		service.Constrcut(coins, analytics, saves);
		service.SetMediation(&mediation, AdUnits{"00112233445566aa", "", ""});
		service.SetDelayedCall([this](float seconds, std::function<void()> action) {
			delays.push_back(seconds);
			scheduled.push_back(std::move(action));
		});
		service.Initialize();
	}

	// Flattens each logged line to its event name, followed by the value of the first parameter if
	// there are any, as in "ad_rewarded_shown:revive". That value must be a string, or get throws.
	[[nodiscard]] std::vector<std::string> AnalyticsEvents() const
	{
		std::vector<std::string> names;
		for (const std::string& line : analytics.analyticsSdk().log().lines()) {
			const auto json = nlohmann::json::parse(line);
			std::string name = json["event"];
			if (json.contains("params"))
				name += ":" + json["params"].begin().value().get<std::string>();
			names.push_back(name);
		}
		return names;
	}

	// Plays a watched advertisement to its end: the reward is raised first and the close after it.
	void Grant()
	{
		mediation.OnAdReceivedRewardEvent.Raise("00112233445566aa");
		mediation.OnAdHiddenEvent.Raise("00112233445566aa");
	}

	engine::LogCapture log;
	Kestrane::Analytics::AdsConfig config;
	FakeSaveLoadService saves;
	FakeCoins coins;
	FakeMediation mediation;
	Kestrane::Analytics::WyntoroAnalytics analytics;
	RewardService service;
	std::vector<float> delays;
	std::vector<std::function<void()>> scheduled;
};

TEST_F(RewardServiceTest, CoinPricesCompareStrictly)
{
	// The balance must exceed the price: 50 coins do not buy at 50, 51 do and leave 1, and even a
	// price of 0 is refused with 0 coins.
	const struct {
		int coins;
		int price;
		bool enough;
		int left;
	} cases[] = {{50, 50, false, 50}, {51, 50, true, 1}, {0, 0, false, 0}, {1, 0, true, 1}};
	for (const auto& c : cases) {
		SCOPED_TRACE(std::to_string(c.coins) + " coins, price " + std::to_string(c.price));
		coins.count = c.coins;
		EXPECT_EQ(service.HasEnoughMoneyForReward(c.price), c.enough);
		// Asked after HasEnoughMoneyForReward because this call spends the coins; a refusal must
		// leave the count as it was.
		EXPECT_EQ(service.GetReward(c.price), c.enough);
		EXPECT_EQ(coins.count, c.left);
	}
}

TEST_F(RewardServiceTest, TheActionRunsOnceWhenTheRewardIsGranted)
{
	int runs = 0;
	ASSERT_TRUE(service.GetRewardAds([&] { ++runs; }, Placement::revive));
	EXPECT_EQ(runs, 0) << "only the reward event runs the action";
	EXPECT_EQ(mediation.shown, (std::vector<std::string>{"00112233445566aa"}));

	Grant();
	EXPECT_EQ(runs, 1);
	// The first grant used up the stored action, so this second event must not run it again.
	mediation.OnAdReceivedRewardEvent.Raise("00112233445566aa");
	EXPECT_EQ(runs, 1) << "a repeated reward event finds no action";
	EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Get Reward!"));
}

TEST_F(RewardServiceTest, AnAdvertisementThatIsNotReadyShowsNothing)
{
	mediation.ready = false;
	int runs = 0;
	EXPECT_FALSE(service.GetRewardAds([&] { ++runs; }, Placement::heart));
	EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Reward is not ready!"));
	EXPECT_TRUE(mediation.shown.empty());
	// A refused request must not be reported as shown either.
	EXPECT_TRUE(AnalyticsEvents().empty());
}

TEST_F(RewardServiceTest, TheRewardReportsThePlacementOfTheLastShowAndTheMilestones)
{
	// The loop goes one past 30 to show that 31 brings no further milestone. Odd rewards use
	// multiplication, so the first pair of events carries that placement.
	for (int reward = 1; reward <= 31; ++reward) {
		// The previous show cleared the flag, and without it the request would be refused.
		mediation.ready = true;
		service.GetRewardAds([] {}, reward % 2 == 0 ? Placement::slot : Placement::multiplication);
		Grant();
	}
	const auto events = AnalyticsEvents();
	std::vector<std::string> milestones;
	for (std::size_t i = 0; i < events.size(); ++i)
		if (events[i].find("th_rewarded") != std::string::npos) {
			// Looking at the entry before is fine here, since the list starts with a shown event
			// and not a milestone. Searching with rfind from position 0 tests for a prefix.
			milestones.push_back(events[i]);
			EXPECT_EQ(events[i - 1].rfind("ad_rewarded_completed", 0), 0U) << "a milestone follows its completion";
		}
	EXPECT_EQ(milestones, (std::vector<std::string>{"5th_rewarded", "10th_rewarded", "20th_rewarded", "30th_rewarded"}));
	EXPECT_EQ(events[0], "ad_rewarded_shown:multiplication");
	EXPECT_EQ(events[1], "ad_rewarded_completed:multiplication");
	EXPECT_EQ(service.shownRewardsCount(), 31);
	// Save has the current count written to the saved tree, where the next line reads it.
	saves.Save();
	EXPECT_EQ(saves.tree->AnalyticsData->ShownRewardsCount, 31);
}

TEST_F(RewardServiceTest, TheCountCarriesOverFromTheSavedProgress)
{
	// Four saved rewards and one new one make five, so the very first grant after loading must
	// reach the milestone.
	saves.tree->AnalyticsData->ShownRewardsCount = 4;
	saves.Load();
	service.GetRewardAds([] {}, Placement::ufo);
	Grant();
	EXPECT_EQ(AnalyticsEvents().back(), "5th_rewarded");
}

TEST_F(RewardServiceTest, AFailedLoadIsRetriedAfterAGrowingDelay)
{
	const int loadsAtStart = mediation.loads;
	EXPECT_EQ(loadsAtStart, 1);
	// Each round raises the failure twice, and the second must not schedule another retry. Loads
	// stand at 1 in the first round and grow by one with each retry that is run.
	for (int failure = 0; failure < 8; ++failure) {
		mediation.OnAdLoadFailedEvent.Raise("00112233445566aa");
		mediation.OnAdLoadFailedEvent.Raise("00112233445566aa");
		ASSERT_EQ(scheduled.size(), 1U) << "one retry at a time";
		EXPECT_EQ(mediation.loads, loadsAtStart + failure) << "no load before the delay is over";
		// The retry is taken out and the list emptied before it runs, so the size check of the
		// next round counts only what that round schedules.
		auto retry = std::move(scheduled.front());
		scheduled.clear();
		retry();
	}
	// The delay doubles from 1 to 32 seconds; the next doubling would give 64 but is held at 60,
	// and it stays there.
	EXPECT_EQ(delays, (std::vector<float>{1.0F, 2.0F, 4.0F, 8.0F, 16.0F, 32.0F, 60.0F, 60.0F}));

	// The last retry has already run, so the failure after this success can schedule a new one,
	// and its delay is back at 1 second.
	mediation.OnAdLoadedEvent.Raise("00112233445566aa");
	mediation.OnAdLoadFailedEvent.Raise("00112233445566aa");
	EXPECT_EQ(delays.back(), 1.0F) << "a successful load starts the delays over";
}

TEST_F(RewardServiceTest, ClosingWithoutARewardRunsNothingAndLoadsAgain)
{
	int runs = 0;
	service.GetRewardAds([&] { ++runs; }, Placement::backstep);
	// Counted after the show, so the difference below is only the load caused by closing.
	const int loads = mediation.loads;
	mediation.OnAdHiddenEvent.Raise("00112233445566aa");
	EXPECT_EQ(runs, 0);
	EXPECT_EQ(mediation.loads, loads + 1);
}

}
