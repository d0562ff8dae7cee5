/*
 * Loads a JSON file as an object, then copies single members out of it into variables that already
 * hold their defaults. The object comes from ReadObjectFile; the caller passes it, with the file
 * name and a dotted path, to one typed reader per field. The readers share one pattern: an absent
 * member returns quietly, a wrong kind or range is reported, and the assignment comes last, so a
 * refused value leaves the target untouched. No state is kept between calls.
 */
#include "framework/Data/DataFieldChecks.h"

#include "engine/Log.h"

#include <cmath>
#include <fstream>
#include <sstream>

namespace Kestrane::Data {

namespace {

using Json = nlohmann::json;

// The member's name within its path ("LocalAd.loadSeconds" is read from the LocalAd object as "loadSeconds").
std::string LastName(const std::string& path)
{
	const auto dot = path.rfind('.');
	return dot == std::string::npos ? path : path.substr(dot + 1);
}

// Looks up just the last part of the path, so the caller must pass the object that directly holds
// the member. The result points into that object and is valid only while the object lives
// unchanged.
const Json* Member(const Json& object, const std::string& path)
{
	const auto found = object.find(LastName(path));
	return found == object.end() ? nullptr : &*found;
}

// The replace handler keeps dump from throwing on text that is not valid UTF-8. A dump over 40
// bytes is cut to 37 plus three dots, so it fills 40 again.
std::string Shown(const Json& value)
{
	std::string text = value.dump(-1, ' ', false, Json::error_handler_t::replace);
	return text.size() > 40 ? text.substr(0, 37) + "..." : text;
}

constexpr const char* KeepsDefault = "its default is used";

}

void DataFieldChecks::Report(const std::string& file, const std::string& path, const std::string& problem, const std::string& instead)
{
	engine::Log::Error(file + ": the field \"" + path + "\" " + problem + "; " + instead);
}

std::optional<Json> DataFieldChecks::ReadObjectFile(const std::filesystem::path& file)
{
	std::error_code error;
	const auto status = std::filesystem::status(file, error);
	// Tested before the error code, because status can set that code for a missing file too, and a
	// missing file must stay quiet.
	if (status.type() == std::filesystem::file_type::not_found)
		return std::nullopt;
	const std::string name = file.string();
	if (error || !std::filesystem::is_regular_file(status)) {
		engine::Log::Error(name + ": not a file that can be read; its values are skipped");
		return std::nullopt;
	}
	std::ifstream stream(file, std::ios::binary);
	std::ostringstream text;
	text << stream.rdbuf();
	// A failed open shows up here. An empty file does not: it sets the fail flag of the text
	// stream instead, so it goes on to the parser and is reported as invalid JSON.
	if (!stream || stream.bad()) {
		engine::Log::Error(name + ": the file cannot be read; its values are skipped");
		return std::nullopt;
	}
	Json json;
	try {
		json = Json::parse(text.str());
	} catch (const Json::exception& failure) {
		engine::Log::Error(name + ": not valid JSON (" + failure.what() + "); its values are skipped");
		return std::nullopt;
	}
	if (!json.is_object()) {
		engine::Log::Error(name + ": not a JSON object; its values are skipped");
		return std::nullopt;
	}
	return json;
}

void DataFieldChecks::ReadText(const Json& object, const std::string& file, const std::string& path, std::string& target)
{
	const Json* value = Member(object, path);
	if (value == nullptr)
		return;
	if (!value->is_string())
		return Report(file, path, "is " + Shown(*value) + ", not text", KeepsDefault);
	target = value->get<std::string>();
}

void DataFieldChecks::ReadBool(const Json& object, const std::string& file, const std::string& path, bool& target)
{
	const Json* value = Member(object, path);
	if (value == nullptr)
		return;
	if (!value->is_boolean())
		return Report(file, path, "is " + Shown(*value) + ", not true or false", KeepsDefault);
	target = value->get<bool>();
}

void DataFieldChecks::ReadFloat(const Json& object, const std::string& file, const std::string& path, float& target,
	double min, double max)
{
	const Json* value = Member(object, path);
	if (value == nullptr)
		return;
	if (!value->is_number())
		return Report(file, path, "is " + Shown(*value) + ", not a number", KeepsDefault);
	const double number = value->get<double>();
	// Both bounds are inclusive and compared as doubles. With a range of 0 to 10, the value 12 is
	// reported as "is 12, outside 0.0 to 10.0".
	if (!std::isfinite(number) || number < min || number > max)
		return Report(file, path, "is " + Shown(*value) + ", outside " + Json(min).dump() + " to " + Json(max).dump(), KeepsDefault);
	target = static_cast<float>(number);
}

void DataFieldChecks::ReadInt(const Json& object, const std::string& file, const std::string& path, int& target,
	long long min, long long max)
{
	const Json* value = Member(object, path);
	if (value == nullptr)
		return;
	// A whole number stored as 1e10 or 3.0 is still checked against the range before any conversion.
	const bool whole = value->is_number_integer() ||
		(value->is_number_float() && std::isfinite(value->get<double>()) && std::trunc(value->get<double>()) == value->get<double>());
	if (!whole)
		return Report(file, path, "is " + Shown(*value) + ", not a whole number", KeepsDefault);
	// Unsigned values come first because is_number_integer is true for them as well, and
	// 18446744073709551615 read as a long long would turn into -1. Casting max to unsigned relies
	// on max being zero or more; a min of zero or less needs no test there.
	const bool inRange = value->is_number_unsigned() ? value->get<unsigned long long>() <= static_cast<unsigned long long>(max) &&
			(min <= 0 || value->get<unsigned long long>() >= static_cast<unsigned long long>(min))
		: value->is_number_integer()                 ? value->get<long long>() >= min && value->get<long long>() <= max
													 : value->get<double>() >= static_cast<double>(min) && value->get<double>() <= static_cast<double>(max);
	if (!inRange)
		return Report(file, path, "is " + Shown(*value) + ", outside " + std::to_string(min) + " to " + std::to_string(max), KeepsDefault);
	// The final cast keeps the value only if the caller's min and max lie within the range of int.
	// A stored 1e3 takes the double path and gives 1000.
	target = static_cast<int>(value->is_number_integer() ? value->get<long long>() : static_cast<long long>(value->get<double>()));
}

}
