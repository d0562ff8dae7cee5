/*
 * Tests the heart count and its regeneration countdown as a pair, on a clock fixed at one moment,
 * so time away comes from a saved close time and not from waiting. A load turns that time into
 * hearts and a new countdown value. After that the two services steer each other: the countdown
 * brings hearts, while filling up or spending holds or releases the countdown. Tests that need
 * time to pass run frames and tick the regeneration themselves.
 */
#include "framework/Data/EconomyConfig.h"
#include "framework/Heart/HeartRegenService.h"
#include "framework/Heart/HearthService.h"
#include "framework/Infrastracture/Services/Saving/PersistancePlayerDataService.h"
#include "framework/Infrastracture/Services/Saving/SaveData.h"
#include "framework/Infrastracture/Services/Saving/SaveLoadService.h"

#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Runtime.h"

#include <gtest/gtest.h>

#include <chrono>
#include <climits>

namespace {

using namespace Kestrane::Infastructure;

// The two heart services wired as the project scope wires them, with the regeneration first.
struct HeartRig {
	HeartRig()
	{
		now = *engine::Clock::ParseIso8601("2025-06-01T12:00:00Z");
		runtime.clock().Fix(now, 120);
		saves.Constrcut(holder, runtime.preferences(), runtime.clock());
		regen.Construct(saves, economy, runtime);
		hearts.Construct(regen, saves, economy);
		regen.Initialize();
		hearts.Initialize();
	}
	// The close time is placed relative to the fixed clock, so a negative closedSecondsAgo puts it
	// in the future, as after a clock that was set back.
	void LoadWith(int count, float remaining, double closedSecondsAgo, int offsetMinutes = 120)
	{
		auto tree = std::make_shared<Services::SaveData>();
		tree->HealthData = std::make_shared<Services::HealthData>();
		tree->HealthData->Count = count;
		tree->HealthData->RemainingTimeForNextHeart = remaining;
		tree->HealthData->LastCloseTime = {
			now - std::chrono::duration_cast<std::chrono::system_clock::duration>(std::chrono::duration<double>(closedSecondsAgo)),
			offsetMinutes};
		// The tree must be in the holder before Load, which hands its values to the services.
		holder.SetSaveData(tree);
		saves.Load();
	}

	// Members are destroyed in reverse order, so both heart services go before the save service,
	// economy and runtime they were given. Keep them last.
	engine::LogCapture log;
	engine::Runtime runtime;
	engine::Clock::TimePoint now;
	Kestrane::EconomyConfig economy;
	Services::PersistancePlayerDataService holder;
	Services::SaveLoadService saves;
	HeartRegenService regen;
	HearthService hearts;
};

class HeartServicesTest : public ::testing::Test, public HeartRig {};

TEST_F(HeartServicesTest, CatchUpAfterTheGameWasClosed)
{
	struct Case {
		const char* name;
		int savedCount;
		float remaining;
		double closed;
		int expectedCount;
		float expectedCountdown;
		bool held;
	};
	// The first heart costs the remaining time and later ones 1800 s each. For 4000 s with 100 s
	// left, 3900 s remain after the first heart, which is two more hearts and 300 s, so the
	// countdown shows 1800 - 300 = 1500. Time away that only equals the countdown leaves it at 0
	// with no heart yet. A clock set back lengthens the wait, 100 + 300 = 400, but never beyond
	// 1800.
	const Case cases[] = {
		{"closed 0 s at full hearts", 5, 1800.0F, 0.0, 5, 1800.0F, true},
		{"closed 0 s with 1 heart", 1, 1800.0F, 0.0, 1, 1800.0F, false},
		{"closed 1000 s", 1, 1800.0F, 1000.0, 1, 800.0F, false},
		{"closed 1800 s (exactly the countdown)", 1, 1800.0F, 1800.0, 1, 0.0F, false},
		{"closed 4000 s from 100 s left", 2, 100.0F, 4000.0, 5, 1500.0F, true},
		{"closed 4000 s with 0 hearts", 0, 100.0F, 4000.0, 3, 1500.0F, false},
		{"closed 1030 s from 100 s left", 1, 100.0F, 1030.0, 2, 870.0F, false},
		{"closed 50 s from 100 s left", 1, 100.0F, 50.0, 1, 50.0F, false},
		{"closed 100000 s", 0, 1800.0F, 100000.0, 5, 800.0F, false},
		{"clock set back 300 s", 1, 100.0F, -300.0, 1, 400.0F, false},
		{"clock set back a year", 1, 100.0F, -3.2e7, 1, 1800.0F, false},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.name);
		// A new rig for each case keeps the count and countdown of one load from reaching the
		// next.
		HeartRig fresh;
		fresh.LoadWith(c.savedCount, c.remaining, c.closed);
		EXPECT_EQ(fresh.hearts.Count(), c.expectedCount);
		EXPECT_NEAR(fresh.regen.countdown()->CurrentValue(), c.expectedCountdown, 0.01F);
		EXPECT_EQ(fresh.regen.countdown()->IsPaused(), c.held);
	}
}

TEST_F(HeartServicesTest, AbsurdSavedValuesStayBounded)
{
	struct Case {
		const char* name;
		int savedCount;
		float remaining;
		double closed;
	};
	// Only the bounds are checked here, not exact results. INT_MAX leaves no room to add even one
	// heart without overflow, and 3.0e38F is close to the largest float.
	const Case cases[] = {
		{"huge count", INT_MAX, 100.0F, 10.0},
		{"close time at the epoch", 0, 100.0F, 1.7e9},
		{"huge remaining time", 1, 3.0e38F, 10.0},
		{"negative count", -40, 100.0F, 10.0},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.name);
		HeartRig fresh;
		fresh.LoadWith(c.savedCount, c.remaining, c.closed);
		EXPECT_GE(fresh.hearts.Count(), 0);
		EXPECT_LE(fresh.hearts.Count(), 5);
		EXPECT_LE(fresh.regen.countdown()->CurrentValue(), 1800.0F);
	}
}

TEST_F(HeartServicesTest, OffsetChangeBetweenRunsGivesNoHearts)
{
	// Closed at 12:00 local time in UTC+02:00, reopened one second later in UTC-05:00.
	LoadWith(1, 100.0F, 1.0, 120);
	runtime.clock().Fix(now, -300);
	EXPECT_EQ(hearts.Count(), 1);
	EXPECT_NEAR(regen.countdown()->CurrentValue(), 99.0F, 0.01F);
}

TEST_F(HeartServicesTest, CountdownBringsAHeartAndSpendResumes)
{
	LoadWith(5, 1800.0F, 0.0);
	EXPECT_TRUE(hearts.IsMax());
	// At full hearts there is nothing to wait for, so the text is empty; the first spend starts a
	// full interval of 1800 s, shown as 30:00.
	EXPECT_EQ(regen.LeftTimeToString(), "");
	hearts.SpendHearth();
	EXPECT_EQ(hearts.Count(), 4);
	EXPECT_EQ(regen.LeftTimeToString(), "30:00");
	// Two frames beyond the 1800 s leave room for the completion, since a countdown that has just
	// reached 0 need not have brought its heart yet.
	for (int i = 0; i < 1800 + 2; ++i) {
		runtime.Frame(1.0F);
		regen.Tick();
	}
	EXPECT_EQ(hearts.Count(), 5);
	EXPECT_TRUE(log.Contains("Added 1 hearts by timer"));
}

TEST_F(HeartServicesTest, LeftTimeShowsMinutesAndSeconds)
{
	LoadWith(1, 75.4F, 0.0);
	// The fraction is dropped, not rounded: 75.4 s is one minute and 15 s.
	EXPECT_EQ(regen.LeftTimeToString(), "01:15");
	EXPECT_EQ(HeartRegenService::TimeSpanText(0), "00:00:00");
	// The argument counts units of 100 ns, ten million to a second: 40,000,000,000 is 4000 s, or 1
	// h 6 min 40 s. The negative value below is 90000.5 s, which is one day, one hour and half a
	// second; days and fractions appear when they are not zero.
	EXPECT_EQ(HeartRegenService::TimeSpanText(40'000'000'000LL), "01:06:40");
	EXPECT_EQ(HeartRegenService::TimeSpanText(-900'005'000'000LL), "-1.01:00:00.5000000");
}

TEST_F(HeartServicesTest, SaveWritesCountNowAndCountdown)
{
	LoadWith(3, 500.0F, 100.0);
	saves.Save();
	// Loading took the 100 s away off the 500 s countdown, so saving writes 400 s together with
	// the current clock time. The next load can then count from this save.
	const auto& health = *holder.SaveData()->HealthData;
	EXPECT_EQ(health.Count, 3);
	EXPECT_EQ(health.LastCloseTime.utc, now);
	EXPECT_EQ(health.LastCloseTime.offsetMinutes, 120);
	EXPECT_NEAR(health.RemainingTimeForNextHeart, 400.0F, 0.01F);
}

TEST_F(HeartServicesTest, AdditionsAndSpendsRaiseOnUpdatedAndDriveTheCountdown)
{
	int updates = 0;
	hearts.OnUpdated().Add([&updates] { ++updates; });
	LoadWith(5, 600.0F, 0.0);
	ASSERT_TRUE(regen.countdown()->IsPaused());
	// Notifications from the load are left out of the counts below.
	updates = 0;

	// At the maximum an addition is refused without a notification and the countdown stays held.
	EXPECT_FALSE(hearts.TryAddHearth());
	EXPECT_EQ(updates, 0);
	EXPECT_TRUE(regen.countdown()->IsPaused());

	// Earned hearts beyond the maximum are refused one by one; reaching it holds the countdown.
	for (int i = 0; i < 3; ++i)
		hearts.SpendHearth();
	EXPECT_EQ(hearts.Count(), 2);
	EXPECT_FALSE(regen.countdown()->IsPaused());
	updates = 0;
	// Five hearts are offered at a count of 2: three fit and notify, two are refused in silence.
	regen.OnIncreameantHearts().Raise(5);
	EXPECT_EQ(hearts.Count(), 5);
	EXPECT_EQ(updates, 3);
	EXPECT_TRUE(regen.countdown()->IsPaused());

	// Spending at 0 keeps 0 but still notifies and lets the countdown run.
	for (int i = 0; i < 6; ++i)
		hearts.SpendHearth();
	EXPECT_EQ(hearts.Count(), 0);
	updates = 0;
	hearts.SpendHearth();
	EXPECT_EQ(hearts.Count(), 0);
	EXPECT_EQ(updates, 1);
	EXPECT_FALSE(regen.countdown()->IsPaused());

	hearts.AddMax();
	EXPECT_EQ(hearts.Count(), 5);
	// One update comes from the spend at 0 and five from AddMax, which notifies for each heart it
	// adds.
	EXPECT_EQ(updates, 6);
	EXPECT_TRUE(regen.countdown()->IsPaused());
}

TEST_F(HeartServicesTest, CountdownKeepsCyclingWhenItsOwnHeartFillsTheHearts)
{
	LoadWith(4, 2.0F, 0.0);
	ASSERT_FALSE(regen.countdown()->IsPaused());
	int announced = 0;
	regen.OnIncreameantHearts().Add([&announced](int count) { announced += count; });
	for (int i = 0; i < 3; ++i) {
		runtime.Frame(1.0F);
		regen.Tick();
	}
	// The heart came from the countdown: the completion restarts a full interval, unpaused.
	EXPECT_EQ(announced, 1);
	EXPECT_EQ(hearts.Count(), 5);
	EXPECT_FALSE(regen.countdown()->IsPaused());
	// The tolerance accepts a completion on the second or the third tick: the countdown then reads
	// 1799 after one more second, or a fresh 1800.
	EXPECT_NEAR(regen.countdown()->CurrentValue(), 1799.0F, 1.01F);
	EXPECT_TRUE(log.Contains("Remained seconds to next Heart 1800"));
}

}
