#pragma once
#include <nlohmann/json.hpp>

#include <cassert>
#include <cmath>
#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Kestrane::Data {

/// Why a field of a data file could not be read: its path in the file ("_busSpawnData[2].PlaceIdentifier")
/// and the problem as the message says it ("is missing", "is not a whole number", "is -3, below 0").
struct FieldMiss {
	std::string path;
	std::string problem;

	/// The one shape of every bad-field message: `<file>: the field "<path>" <problem>; <instead>`, where
	/// `instead` is what the game does about it ("the level is skipped", "its default is used").
	[[nodiscard]] std::string Message(std::string_view file, std::string_view instead) const
	{
		return std::string(file) + ": the field \"" + path + "\" " + problem + "; " + std::string(instead);
	}
};

/// Why a number is refused for the range [min, max], or nothing when it lies within: "is 12, outside 0 to 10",
/// "is -3, below 0", "is 3000000000, above 2147483647". A bound left at its type's end is no bound of the
/// range's own, so it is not named. The one wording of a range check, also for values that come from
/// elsewhere than a JSON field (a spreadsheet row, a record already read).
template <class Number>
[[nodiscard]] std::optional<std::string> RangeProblem(double value, std::string_view shown, Number min, Number max)
{
	if (value >= static_cast<double>(min) && value <= static_cast<double>(max))
		return std::nullopt;
	const auto text = [](Number number) { return nlohmann::json(number).dump(); };
	const std::string is = "is " + std::string(shown);
	const bool lowest = min == std::numeric_limits<Number>::lowest();
	const bool highest = max == std::numeric_limits<Number>::max();
	if (!lowest && !highest)
		return is + ", outside " + text(min) + " to " + text(max);
	if (value < static_cast<double>(min))
		return is + ", below " + text(min);
	return is + ", above " + text(max);
}

/// The range check of a whole number that is not read from JSON, worded as a field's problem.
[[nodiscard]] inline std::optional<std::string> RangeProblem(int value, int min, int max = std::numeric_limits<int>::max())
{
	return RangeProblem(static_cast<double>(value), std::to_string(value), min, max);
}

/// A value read from a data file, or the reasoned miss.
template <class T>
class Field final {
public:
	Field(T value) : _value(std::move(value)) {}
	Field(FieldMiss miss) : _miss(std::move(miss)) {}

	[[nodiscard]] bool has_value() const { return _value.has_value(); }
	explicit operator bool() const { return has_value(); }
	/// The value; only when there is one.
	[[nodiscard]] const T& operator*() const
	{
		assert(_value.has_value() && "a field was used without checking that it was read");
		return *_value;
	}
	[[nodiscard]] T ValueOr(T fallback) const { return _value ? *_value : std::move(fallback); }
	/// Why there is no value; only when there is none.
	[[nodiscard]] const FieldMiss& miss() const
	{
		assert(_miss.has_value() && "a field's miss was asked for although it was read");
		return *_miss;
	}

private:
	std::optional<T> _value;
	std::optional<FieldMiss> _miss;
};

/// Reads one JSON document while keeping track of where it is: every step down names the member or the
/// index, so a miss says which field was wrong and why. An absent member and null both read as missing;
/// whether missing is a fault is the caller's verdict (a level refuses it, a save keeps its default).
/// The reader borrows the document, which must outlive it.
template <class JsonT>
class BasicFieldReader final {
public:
	explicit BasicFieldReader(const JsonT& root) : _value(&root) {}

	/// The member `name` of this object (missing when this is no object or has no such member).
	[[nodiscard]] BasicFieldReader Member(std::string_view name) const
	{
		const JsonT* member = nullptr;
		if (_value != nullptr && _value->is_object())
			if (const auto it = _value->find(std::string(name)); it != _value->end())
				member = &*it;
		return BasicFieldReader(member, _path.empty() ? std::string(name) : _path + "." + std::string(name));
	}
	/// The item `index` of this list (missing when this is no list or too short).
	[[nodiscard]] BasicFieldReader Item(std::size_t index) const
	{
		const JsonT* item = _value != nullptr && _value->is_array() && index < _value->size() ? &(*_value)[index] : nullptr;
		return BasicFieldReader(item, _path + "[" + std::to_string(index) + "]");
	}

	[[nodiscard]] const std::string& path() const { return _path; }
	/// There at all, null included.
	[[nodiscard]] bool exists() const { return _value != nullptr; }
	/// There, and not null.
	[[nodiscard]] bool present() const { return _value != nullptr && !_value->is_null(); }
	/// The JSON value itself, or null when missing.
	[[nodiscard]] const JsonT* json() const { return present() ? _value : nullptr; }
	/// A miss at this field with a problem of the caller's own ("names no level file").
	[[nodiscard]] FieldMiss Miss(std::string problem) const { return FieldMiss{_path, std::move(problem)}; }

	[[nodiscard]] Field<bool> Bool() const
	{
		if (!present())
			return Missing();
		if (!_value->is_boolean())
			return Miss("is not true or false");
		return _value->template get<bool>();
	}
	/// A whole number within [min, max].
	[[nodiscard]] Field<int> Int(int min = std::numeric_limits<int>::min(), int max = std::numeric_limits<int>::max()) const
	{
		if (!present())
			return Missing();
		if (!_value->is_number_integer())
			return Miss("is not a whole number");
		if (auto problem = RangeProblem(_value->template get<double>(), _value->dump(), min, max))
			return Miss(std::move(*problem));
		return _value->template get<int>();
	}
	/// A finite number within [min, max].
	[[nodiscard]] Field<float> Float(
		float min = std::numeric_limits<float>::lowest(), float max = std::numeric_limits<float>::max()) const
	{
		if (!present())
			return Missing();
		if (!_value->is_number() || !std::isfinite(_value->template get<double>()))
			return Miss("is not a number");
		const double number = _value->template get<double>();
		if (auto problem = RangeProblem(number, _value->dump(), min, max))
			return Miss(std::move(*problem));
		return static_cast<float>(number);
	}
	[[nodiscard]] Field<std::string> Text() const
	{
		if (!present())
			return Missing();
		if (!_value->is_string())
			return Miss("is not a text");
		return _value->template get<std::string>();
	}
	/// A text with at least one character (a name, a key, an asset).
	[[nodiscard]] Field<std::string> FilledText() const
	{
		Field<std::string> text = Text();
		if (text && (*text).empty())
			return Miss("is empty");
		return text;
	}
	/// The index of the text among `names`.
	[[nodiscard]] Field<int> OneOf(const std::vector<std::string>& names) const
	{
		const Field<std::string> text = Text();
		if (!text)
			return text.miss();
		for (std::size_t i = 0; i < names.size(); ++i)
			if (names[i] == *text)
				return static_cast<int>(i);
		std::string known;
		for (const std::string& name : names)
			known += (known.empty() ? "" : ", ") + name;
		return Miss("is \"" + *text + "\", which is none of " + known);
	}
	/// This field as an object (its reader), or the miss.
	[[nodiscard]] Field<BasicFieldReader> Object() const
	{
		if (!present())
			return Missing();
		if (!_value->is_object())
			return Miss("is not an object");
		return *this;
	}
	/// The length of this list, or the miss.
	[[nodiscard]] Field<std::size_t> List() const
	{
		if (!present())
			return Missing();
		if (!_value->is_array())
			return Miss("is not a list");
		return _value->size();
	}

private:
	BasicFieldReader(const JsonT* value, std::string path) : _value(value), _path(std::move(path)) {}

	[[nodiscard]] FieldMiss Missing() const { return Miss("is missing"); }

	const JsonT* _value = nullptr;
	std::string _path;
};

/// Over the sorted tree (saves) and over the tree in file order (levels, configuration records).
using FieldReader = BasicFieldReader<nlohmann::json>;
using OrderedFieldReader = BasicFieldReader<nlohmann::ordered_json>;

}
