/*
 * Tells the time, either the system's or one pinned by Fix, and converts times to ISO 8601 text
 * and back. A LocalTime pairs a UTC instant with an offset in minutes; the instant stays in UTC,
 * and the offset is added only when text is written. Advance works only between Fix and Unfix.
 * Parsing reads fixed columns up to the seconds, then an optional fraction and a required offset,
 * and yields nothing on a mismatch.
 */
#include "engine/Clock.h"

#include "engine/Log.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace engine {

namespace {

using namespace std::chrono;

// Seven digits of seconds: the finest step the saved times carry.
using Ticks = duration<std::int64_t, std::ratio<1, 10'000'000>>;

constexpr const char* AdvanceWhileRunningMessage = "Clock::Advance needs a fixed clock; call Fix first.";

// Reads exactly count decimal digits at pos; nothing when any of them is not a digit.
std::optional<int> ReadDigits(std::string_view text, std::size_t pos, std::size_t count)
{
	// A range past the end yields nothing, so callers may ask for a column without checking the
	// length.
	if (pos + count > text.size())
		return std::nullopt;
	int value = 0;
	for (std::size_t i = pos; i < pos + count; ++i) {
		if (text[i] < '0' || text[i] > '9')
			return std::nullopt;
		value = value * 10 + (text[i] - '0');
	}
	return value;
}

bool HasAt(std::string_view text, std::size_t pos, char expected)
{
	// False past the end of the text as well.
	return pos < text.size() && text[pos] == expected;
}

// Reads ".digits" at pos (if present) as nanoseconds and moves pos past it; false when the dot has no digits.
bool ReadFraction(std::string_view text, std::size_t& pos, nanoseconds& fraction)
{
	fraction = nanoseconds{0};
	if (!HasAt(text, pos, '.'))
		return true;
	++pos;
	const std::size_t start = pos;
	std::int64_t nanos = 0;
	std::int64_t scale = 100'000'000;
	while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
		// ".25" adds 2 * 100'000'000 and 5 * 10'000'000, giving 250'000'000 ns. After nine digits
		// scale is 0, so further digits are accepted but add nothing.
		nanos += (text[pos] - '0') * scale;
		scale /= 10;
		++pos;
	}
	fraction = nanoseconds{nanos};
	return pos > start;
}

// Reads "Z" or "+hh:mm" / "-hh:mm", which must end the text.
std::optional<int> ReadOffset(std::string_view text, std::size_t pos)
{
	if (HasAt(text, pos, 'Z'))
		return pos + 1 == text.size() ? std::optional<int>(0) : std::nullopt;
	if (!HasAt(text, pos, '+') && !HasAt(text, pos, '-'))
		return std::nullopt;
	const int sign = text[pos] == '-' ? -1 : 1;
	const auto hours = ReadDigits(text, pos + 1, 2);
	const auto minutes = ReadDigits(text, pos + 4, 2);
	// The offset takes exactly six characters, so anything after it is rejected.
	if (!hours || !minutes || !HasAt(text, pos + 3, ':') || pos + 6 != text.size())
		return std::nullopt;
	if (*hours > 23 || *minutes > 59)
		return std::nullopt;
	// "-05:30" becomes -(5 * 60 + 30) = -330.
	return sign * (*hours * 60 + *minutes);
}

}

Clock::TimePoint Clock::UtcNow() const
{
	return _fixed ? _fixed->utc : system_clock::now();
}

std::int64_t Clock::UtcNowUnixMs() const
{
	// Rounds down rather than towards zero, so half a millisecond before the epoch is -1, not 0.
	return floor<milliseconds>(UtcNow().time_since_epoch()).count();
}

int Clock::LocalUtcOffsetMinutes() const
{
	if (_fixed)
		return _fixed->offsetMinutes;
	// The offset is the one in force at this moment, so it follows daylight saving changes.
	const std::time_t now = system_clock::to_time_t(system_clock::now());
	std::tm local{};
	if (localtime_r(&now, &local) == nullptr)
		return 0;
	// tm_gmtoff is in seconds east of UTC: 7200 becomes 120 minutes.
	return static_cast<int>(local.tm_gmtoff / 60);
}

LocalTime Clock::LocalNow() const
{
	if (_fixed)
		return *_fixed;
	return LocalTime{UtcNow(), LocalUtcOffsetMinutes()};
}

void Clock::Fix(TimePoint utc, int offsetMinutes)
{
	_fixed = LocalTime{utc, offsetMinutes};
}

void Clock::Advance(double seconds)
{
	if (!_fixed) {
		Log::Error(AdvanceWhileRunningMessage);
		return;
	}
	// Negative seconds move the fixed time back; what is finer than the clock's step is cut off.
	_fixed->utc += duration_cast<system_clock::duration>(duration<double>(seconds));
}

void Clock::Unfix() { _fixed.reset(); }

std::string Clock::FormatLocal(TimePoint utc, int offsetMinutes)
{
	// Anything finer than seven digits is dropped here, before the offset turns the instant into
	// local wall time.
	const auto local = floor<Ticks>(utc) + minutes(offsetMinutes);
	// Rounding down keeps the time of day non-negative for instants before the epoch too.
	const auto day = floor<days>(local);
	const year_month_day date{day};
	const hh_mm_ss<Ticks> clock{local - day};

	char text[64];
	int length = std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02d", static_cast<int>(date.year()),
		static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), static_cast<int>(clock.hours().count()),
		static_cast<int>(clock.minutes().count()), static_cast<int>(clock.seconds().count()));
	std::string result(text, static_cast<std::size_t>(length));

	// A quarter second is 2'500'000 ticks, printed as ".2500000" and trimmed to ".25". Whole
	// seconds get no fraction, so the trimming never leaves a bare dot.
	if (const auto fraction = clock.subseconds().count(); fraction != 0) {
		std::snprintf(text, sizeof text, ".%07lld", static_cast<long long>(fraction));
		std::string digits(text);
		digits.erase(digits.find_last_not_of('0') + 1);
		result += digits;
	}
	// The sign is written apart from the digits because -30 / 60 is 0 and would lose it; this way
	// -30 gives "-00:30".
	const int magnitude = std::abs(offsetMinutes);
	length = std::snprintf(text, sizeof text, "%c%02d:%02d", offsetMinutes < 0 ? '-' : '+', magnitude / 60, magnitude % 60);
	result.append(text, static_cast<std::size_t>(length));
	return result;
}

std::optional<Clock::TimePoint> Clock::ParseIso8601(std::string_view text)
{
	const auto parsed = ParseIso8601Local(text);
	if (!parsed)
		return std::nullopt;
	return parsed->utc;
}

std::optional<LocalTime> Clock::ParseIso8601Local(std::string_view text)
{
	// The columns follow yyyy-mm-ddThh:mm:ss. Digits are read first and the separators between
	// them checked after.
	const auto year = ReadDigits(text, 0, 4);
	const auto month = ReadDigits(text, 5, 2);
	const auto dayOfMonth = ReadDigits(text, 8, 2);
	const auto hour = ReadDigits(text, 11, 2);
	const auto minute = ReadDigits(text, 14, 2);
	const auto second = ReadDigits(text, 17, 2);
	if (!year || !month || !dayOfMonth || !hour || !minute || !second)
		return std::nullopt;
	if (!HasAt(text, 4, '-') || !HasAt(text, 7, '-') || !HasAt(text, 10, 'T') || !HasAt(text, 13, ':') || !HasAt(text, 16, ':'))
		return std::nullopt;
	const year_month_day date{std::chrono::year{*year}, std::chrono::month{static_cast<unsigned>(*month)},
		std::chrono::day{static_cast<unsigned>(*dayOfMonth)}};
	// date.ok() rejects days the month does not have, such as 30 February. A leap second, 60, is
	// rejected as well.
	if (!date.ok() || *hour > 23 || *minute > 59 || *second > 59)
		return std::nullopt;

	// The length of yyyy-mm-ddThh:mm:ss; the fraction or the offset starts here.
	std::size_t pos = 19;
	nanoseconds fraction{0};
	if (!ReadFraction(text, pos, fraction))
		return std::nullopt;
	// Minutes ahead of UTC, hence subtracted below: 12:00 at +02:00 is 10:00 UTC.
	const auto offset = ReadOffset(text, pos);
	if (!offset)
		return std::nullopt;

	// Whole seconds first: a year like 0001 is fine there but would overflow the clock's nanoseconds.
	const sys_seconds utc = sys_days{date} + hours{*hour} + minutes{*minute} + seconds{*second} - minutes{*offset};
	// The limits are rounded inwards to whole seconds, so adding a fraction of less than a second
	// cannot overflow.
	if (utc <= ceil<seconds>(Clock::TimePoint::min()) || utc >= floor<seconds>(Clock::TimePoint::max()))
		return std::nullopt;
	return LocalTime{time_point_cast<system_clock::duration>(utc) + duration_cast<system_clock::duration>(fraction), *offset};
}

}
