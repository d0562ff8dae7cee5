/*
 * Takes the local rewarded advertisement through load, show, reward and close in simulated time
 * and checks which events come out and in what order. The fixture appends one word per event to a
 * list, and its Run method alternates a runtime frame with a mediation tick, since both are needed
 * for time to pass. An advertisement has to be loaded before it is shown, so the tests start with
 * a load and a Run longer than the load time.
 */
#include "framework/SDK/Ads/LocalAdsMediation.h"

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "framework/SDK/Ads/LocalAdOverlay.h"

#include <gtest/gtest.h>

namespace {

using namespace Kestrane::Infastructure;

constexpr float Frame = 0.1F;
const std::string Unit = "0123456789abcdef";

class LocalAdsMediationTest : public ::testing::Test {
protected:
	// A load takes 0.5 seconds, an advertisement lasts 3 seconds and grants its reward, and no
	// load is made to fail. The mediation is built on the runtime, so runtime must stay declared
	// before ads.
	LocalAdsMediationTest() : ads(runtime, LocalAdOptions{0.5F, 3.0F, true, 0})
	{
		ads.OnAdLoadedEvent.Add([this](const std::string&) { events.push_back("loaded"); });
		ads.OnAdLoadFailedEvent.Add([this](const std::string&) { events.push_back("failed"); });
		ads.OnAdReceivedRewardEvent.Add([this](const std::string&) { events.push_back("reward"); });
		ads.OnAdHiddenEvent.Add([this](const std::string&) { events.push_back("hidden"); });
	}

	void Run(float seconds)
	{
		// Adding 0.1 repeatedly in floats can end just under the target; the small margin prevents
		// an extra step then. Run(0.6F) makes six steps.
		for (float t = 0.0F; t < seconds - 1e-4F; t += Frame) {
			runtime.Frame(Frame);
			ads.Tick();
		}
	}

	engine::Runtime runtime;
	LocalAdsMediation ads;
	std::vector<std::string> events;
};

TEST_F(LocalAdsMediationTest, LoadsThenShowsAnOverlayThatGrantsWhenItsTimeRunsOut)
{
	ads.LoadRewardedAd(Unit);
	EXPECT_FALSE(ads.IsRewardedAdReady(Unit));
	Run(0.6F);
	EXPECT_EQ(events, (std::vector<std::string>{"loaded"}));
	ASSERT_TRUE(ads.IsRewardedAdReady(Unit));

	ads.ShowRewardedAd(Unit);
	EXPECT_EQ(events.size(), 1U) << "nothing is raised inside the show call";
	ASSERT_NE(ads.overlay(), nullptr);
	auto* canvas = ads.overlay()->gameObject().TryGetComponent<engine::Canvas>();
	ASSERT_NE(canvas, nullptr);
	EXPECT_GT(canvas->sortOrder(), 100) << "above every popup";
	EXPECT_EQ(ads.overlay()->countdown()->text(), "Reward in 3");
	EXPECT_FALSE(ads.IsRewardedAdReady(Unit));

	// About 2.1 of the 3 seconds are gone, and the 0.9 left reads as 1, so the countdown rounds
	// up.
	Run(2.1F);
	EXPECT_EQ(ads.overlay()->countdown()->text(), "Reward in 1");
	// This brings the total to about 3.2 seconds, past the end of the advertisement; the reward
	// has to come before the hidden event.
	Run(1.1F);
	EXPECT_EQ(events, (std::vector<std::string>{"loaded", "reward", "hidden"}));
	// Run ends on a tick, so one more runtime frame passes before the overlay is expected to be
	// gone.
	runtime.Frame(Frame);
	EXPECT_EQ(ads.overlay(), nullptr);
}

TEST_F(LocalAdsMediationTest, TheCloseButtonEndsTheAdvertisementWithoutAReward)
{
	ads.LoadRewardedAd(Unit);
	Run(0.6F);
	ads.ShowRewardedAd(Unit);
	// One second of three leaves the advertisement still running, so the close comes before any
	// reward is due.
	Run(1.0F);
	ads.overlay()->PressClose();
	EXPECT_EQ(events.back(), "loaded") << "the close is reported on the next frame";
	Run(Frame);
	EXPECT_EQ(events, (std::vector<std::string>{"loaded", "hidden"}));
}

TEST_F(LocalAdsMediationTest, ConfiguredFailuresAndAdvertisementsWithoutReward)
{
	ads.SetOptions(LocalAdOptions{0.2F, 1.0F, false, 0});
	LocalAdsMediation failing(runtime, LocalAdOptions{0.2F, 1.0F, true, 1});
	std::vector<std::string> failures;
	failing.OnAdLoadFailedEvent.Add([&](const std::string&) { failures.push_back("failed"); });
	failing.LoadRewardedAd(Unit);
	// Run ticks only ads, so this second mediation is stepped by hand; three frames of 0.1 seconds
	// pass its load time of 0.2.
	for (int i = 0; i < 3; ++i) {
		runtime.Frame(Frame);
		failing.Tick();
	}
	EXPECT_EQ(failures.size(), 1U);
	EXPECT_FALSE(failing.IsRewardedAdReady(Unit));

	ads.LoadRewardedAd(Unit);
	Run(0.3F);
	ads.ShowRewardedAd(Unit);
	// The full second of the advertisement runs out here, yet with rewards switched off only the
	// hidden event follows.
	Run(1.1F);
	EXPECT_EQ(events, (std::vector<std::string>{"loaded", "hidden"}));
}

}
