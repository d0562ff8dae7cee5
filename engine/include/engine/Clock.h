#pragma once
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A moment together with the UTC offset of the place where it was read.
struct LocalTime {
	std::chrono::system_clock::time_point utc;
	/// Minutes east of UTC (+60 for UTC+01:00).
	int offsetMinutes = 0;
	bool operator==(const LocalTime&) const = default;
};

/// The wall clock. Reads the system clock and time zone unless a test has fixed it; the runtime owns one.
class Clock final {
public:
	using TimePoint = std::chrono::system_clock::time_point;

	/// The current moment (the fixed one while fixed).
	[[nodiscard]] TimePoint UtcNow() const;
	/// UtcNow as whole milliseconds since 1970-01-01T00:00:00Z, rounded down.
	[[nodiscard]] std::int64_t UtcNowUnixMs() const;
	/// Minutes east of UTC of the local time zone at UtcNow (the fixed offset while fixed).
	[[nodiscard]] int LocalUtcOffsetMinutes() const;
	/// UtcNow with the local offset.
	[[nodiscard]] LocalTime LocalNow() const;

	/// Freezes the clock at utc with the given local offset until Unfix.
	void Fix(TimePoint utc, int offsetMinutes);
	/// Moves a fixed clock by the given seconds (negative goes back); an error and no effect on a running clock.
	void Advance(double seconds);
	/// Returns to the system clock and time zone.
	void Unfix();
	[[nodiscard]] bool IsFixed() const { return _fixed.has_value(); }

	/// ISO 8601 local time with offset, e.g. "2026-12-30T07:18:47.25+01:00": up to seven fractional digits
	/// (100 ns, rounded down), trailing zeros and a whole-second fraction left out.
	[[nodiscard]] static std::string FormatLocal(TimePoint utc, int offsetMinutes);
	[[nodiscard]] static std::string FormatLocal(const LocalTime& time) { return FormatLocal(time.utc, time.offsetMinutes); }
	/// Reads "YYYY-MM-DDThh:mm:ss[.fraction](Z|+hh:mm|-hh:mm)" and returns the moment in UTC; nothing if malformed.
	/// Fraction digits past the ninth are ignored; moments the system clock cannot hold (before 1678, after 2261) give nothing.
	[[nodiscard]] static std::optional<TimePoint> ParseIso8601(std::string_view text);
	/// As ParseIso8601, keeping the written offset as well.
	[[nodiscard]] static std::optional<LocalTime> ParseIso8601Local(std::string_view text);

private:
	std::optional<LocalTime> _fixed;
};

}
