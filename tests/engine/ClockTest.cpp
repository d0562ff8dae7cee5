#include "engine/Clock.h"

#include "engine/Log.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

using namespace std::chrono;
using TimePoint = engine::Clock::TimePoint;

// 2026-12-30T06:18:47Z.
TimePoint Moment() { return TimePoint{seconds{1798611527}}; }

TEST(Clock, FixedClockReportsTheFixedMomentAndOffset)
{
	engine::Clock clock;
	clock.Fix(Moment() + milliseconds{250}, 60);
	EXPECT_TRUE(clock.IsFixed());
	EXPECT_EQ(Moment() + milliseconds{250}, clock.UtcNow());
	EXPECT_EQ(1798611527250, clock.UtcNowUnixMs());
	EXPECT_EQ(60, clock.LocalUtcOffsetMinutes());
	EXPECT_EQ((engine::LocalTime{Moment() + milliseconds{250}, 60}), clock.LocalNow());
	EXPECT_EQ("2026-12-30T07:18:47.25+01:00", engine::Clock::FormatLocal(clock.LocalNow()));
}

TEST(Clock, AdvanceMovesOnlyAFixedClock)
{
	engine::Clock clock;
	clock.Fix(Moment(), 0);
	clock.Advance(90.5);
	EXPECT_EQ(Moment() + milliseconds{90500}, clock.UtcNow());
	clock.Advance(-0.5);
	EXPECT_EQ(Moment() + seconds{90}, clock.UtcNow());

	clock.Unfix();
	EXPECT_FALSE(clock.IsFixed());
	engine::LogCapture log;
	engine::Log::SetEchoToStderr(false);
	clock.Advance(3600.0);
	engine::Log::SetEchoToStderr(true);
	EXPECT_EQ(1, log.Count(engine::LogLevel::Error));
	EXPECT_LT(abs(system_clock::now() - clock.UtcNow()), minutes{1});
}

TEST(Clock, RunningClockFollowsTheSystemClock)
{
	engine::Clock clock;
	const auto before = floor<milliseconds>(system_clock::now().time_since_epoch()).count();
	const auto now = clock.UtcNowUnixMs();
	const auto after = floor<milliseconds>(system_clock::now().time_since_epoch()).count();
	EXPECT_LE(before, now);
	EXPECT_LE(now, after);
	EXPECT_LE(abs(clock.LocalUtcOffsetMinutes()), 14 * 60);
}

TEST(Clock, FormatsLocalTimeWithOffset)
{
	struct Case {
		TimePoint utc;
		int offsetMinutes;
		const char* expected;
	};
	const Case cases[] = {
		{Moment(), 60, "2026-12-30T07:18:47+01:00"},
		{Moment(), 0, "2026-12-30T06:18:47+00:00"},
		{Moment(), -330, "2026-12-30T00:48:47-05:30"},
		{Moment(), 18 * 60, "2026-12-31T00:18:47+18:00"},
		{Moment() - hours{7}, -60, "2026-12-29T22:18:47-01:00"},
		{Moment() + nanoseconds{123456789}, 120, "2026-12-30T08:18:47.1234567+02:00"},
		{Moment() + nanoseconds{99}, 0, "2026-12-30T06:18:47+00:00"},
		{Moment() + milliseconds{100}, 0, "2026-12-30T06:18:47.1+00:00"},
		{TimePoint{seconds{951782400}}, 0, "2000-02-29T00:00:00+00:00"},
		{TimePoint{seconds{-1}}, 0, "1969-12-31T23:59:59+00:00"},
	};
	for (const auto& c : cases) {
		SCOPED_TRACE(c.expected);
		EXPECT_EQ(c.expected, engine::Clock::FormatLocal(c.utc, c.offsetMinutes));
	}
}

TEST(Clock, ParsesIso8601Text)
{
	struct Case {
		const char* text;
		TimePoint utc;
		int offsetMinutes;
	};
	const Case cases[] = {
		{"2026-12-30T07:18:47+01:00", Moment(), 60},
		{"2026-12-30T06:18:47Z", Moment(), 0},
		{"2026-12-30T00:48:47-05:30", Moment(), -330},
		{"2026-12-30T06:18:47.5Z", Moment() + milliseconds{500}, 0},
		{"2025-03-01T18:04:05.1234567+02:00", TimePoint{seconds{1740845045}} + nanoseconds{123456700}, 120},
		{"2026-12-30T06:18:47.123456789123Z", Moment() + nanoseconds{123456789}, 0},
		{"2000-02-29T00:00:00Z", TimePoint{seconds{951782400}}, 0},
	};
	for (const auto& c : cases) {
		SCOPED_TRACE(c.text);
		const auto parsed = engine::Clock::ParseIso8601Local(c.text);
		ASSERT_TRUE(parsed.has_value());
		EXPECT_EQ(c.utc, parsed->utc);
		EXPECT_EQ(c.offsetMinutes, parsed->offsetMinutes);
		EXPECT_EQ(c.utc, engine::Clock::ParseIso8601(c.text));
	}
}

TEST(Clock, RejectsMalformedIso8601Text)
{
	const char* cases[] = {
		"",
		"2026-12-30T07:18:47",
		"2026-12-30 07:18:47Z",
		"2026-12-30T07:18Z",
		"2026-13-01T00:00:00Z",
		"2026-02-29T00:00:00Z",
		"2026-12-32T00:00:00Z",
		"2026-12-30T24:00:00Z",
		"2026-12-30T07:60:00Z",
		"2026-12-30T07:18:60Z",
		"2026-12-30T07:18:47.Z",
		"2026-12-30T07:18:47+0100",
		"2026-12-30T07:18:47+1:00",
		"2026-12-30T07:18:47+24:00",
		"2026-12-30T07:18:47+01:60",
		"2026-12-30T07:18:47Zjunk",
		"2026-12-30T07:18:47+01:00 ",
		"2026/12/30T07:18:47Z",
		"20x6-12-30T07:18:47Z",
		"0001-01-01T00:00:00Z",
		"9999-12-31T23:59:59Z",
	};
	for (const char* text : cases) {
		SCOPED_TRACE(text);
		EXPECT_FALSE(engine::Clock::ParseIso8601(text).has_value());
	}
}

TEST(Clock, FormatThenParseRoundTrips)
{
	struct Case {
		TimePoint utc;
		int offsetMinutes;
	};
	const Case cases[] = {
		{Moment(), 60},
		{Moment() + nanoseconds{1234500}, -600},
		{Moment() + nanoseconds{999999900}, 345},
		{TimePoint{seconds{0}}, 0},
		{TimePoint{seconds{-86401}} + nanoseconds{700}, 840},
	};
	for (const auto& c : cases) {
		const std::string text = engine::Clock::FormatLocal(c.utc, c.offsetMinutes);
		SCOPED_TRACE(text);
		const auto parsed = engine::Clock::ParseIso8601Local(text);
		ASSERT_TRUE(parsed.has_value());
		EXPECT_EQ((engine::LocalTime{c.utc, c.offsetMinutes}), *parsed);
		EXPECT_EQ(text, engine::Clock::FormatLocal(*parsed));
	}
}

}
