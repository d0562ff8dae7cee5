/*
 * Reads fields of one fixed JSON document and compares either the value or the full error text. A
 * reader walks down by member and item, and only the final typed read reports a miss, with the
 * path walked so far. Describe turns both outcomes into text, so a single table can hold reads of
 * different types.
 */
#include "framework/Data/FieldReader.h"

#include <gtest/gtest.h>

#include <functional>

#include <string>
#include <vector>

namespace {

using Kestrane::Data::FieldReader;
using Json = nlohmann::json;

// Holds one field for each kind of miss: big is above the largest int, 2147483647, ratio is no
// whole number, and nothing is present but null.
const Json Document = Json::parse(R"({
	"count": 3, "big": 3000000000, "ratio": 0.5, "flag": true, "name": "Cow", "nothing": null,
	"list": [1, "two", {"x": 2}], "inner": {"deeper": {"value": -4}}
})");

// Each case reads one field and expects its value or the exact miss.
struct Case {
	const char* what;
	// The read is stored as a function, so it runs inside the loop, where the trace names its
	// case.
	std::function<std::string()> read;
	std::string expected;
};

template <class T>
std::string Describe(const Kestrane::Data::Field<T>& field)
{
	// A miss knows its path and problem; the caller supplies the file name and the consequence,
	// which are joined around them.
	if (!field)
		return field.miss().Message("File.json", "the default is used");
	// The branch must be chosen at compile time, because std::to_string does not accept a string.
	if constexpr (std::is_same_v<T, std::string>)
		return "value " + *field;
	else
		return "value " + std::to_string(*field);
}

}

TEST(FieldReader, ReadsValuesOrSaysWhichFieldIsWrongAndWhy)
{
	const FieldReader root(Document);
	// The ranges include both ends: 3 passes 0 to 3 and fails 0 to 2. OneOf gives the position in
	// the list of names, so Cow in Pig, Cow is 1, and List gives the number of items. Stepping
	// into something that is absent or no object does not throw; the final read reports it as
	// missing, with the whole path. The lambdas hold a reference to root, so the table must not
	// outlive it.
	const std::vector<Case> cases{
		{"an integer", [&] { return Describe(root.Member("count").Int()); }, "value 3"},
		{"an integer in range", [&] { return Describe(root.Member("count").Int(0, 3)); }, "value 3"},
		{"above the range", [&] { return Describe(root.Member("count").Int(0, 2)); },
			R"(File.json: the field "count" is 3, outside 0 to 2; the default is used)"},
		{"below a minimum", [&] { return Describe(root.Member("inner").Member("deeper").Member("value").Int(0)); },
			R"(File.json: the field "inner.deeper.value" is -4, below 0; the default is used)"},
		{"beyond an int", [&] { return Describe(root.Member("big").Int()); },
			R"(File.json: the field "big" is 3000000000, above 2147483647; the default is used)"},
		{"a fraction as an integer", [&] { return Describe(root.Member("ratio").Int()); },
			R"(File.json: the field "ratio" is not a whole number; the default is used)"},
		{"absent", [&] { return Describe(root.Member("absent").Bool()); },
			R"(File.json: the field "absent" is missing; the default is used)"},
		{"null reads as missing", [&] { return Describe(root.Member("nothing").Text()); },
			R"(File.json: the field "nothing" is missing; the default is used)"},
		{"a text as a number", [&] { return Describe(root.Member("name").Float()); },
			R"(File.json: the field "name" is not a number; the default is used)"},
		{"a number as a flag", [&] { return Describe(root.Member("count").Bool()); },
			R"(File.json: the field "count" is not true or false; the default is used)"},
		{"a list item", [&] { return Describe(root.Member("list").Item(1).Text()); }, "value two"},
		{"inside a list item", [&] { return Describe(root.Member("list").Item(2).Member("x").Int(5)); },
			R"(File.json: the field "list[2].x" is 2, below 5; the default is used)"},
		{"past the list's end", [&] { return Describe(root.Member("list").Item(7).Int()); },
			R"(File.json: the field "list[7]" is missing; the default is used)"},
		{"a member of a non-object", [&] { return Describe(root.Member("count").Member("x").Int()); },
			R"(File.json: the field "count.x" is missing; the default is used)"},
		{"one of the names", [&] { return Describe(root.Member("name").OneOf({"Pig", "Cow"})); }, "value 1"},
		{"none of the names", [&] { return Describe(root.Member("name").OneOf({"Pig", "Duck"})); },
			R"(File.json: the field "name" is "Cow", which is none of Pig, Duck; the default is used)"},
		{"a list's length", [&] { return Describe(root.Member("list").List()); }, "value 3"},
		{"an object as a list", [&] { return Describe(root.Member("inner").List()); },
			R"(File.json: the field "inner" is not a list; the default is used)"},
		{"a list as an object", [&] { return root.Member("list").Object() ? "object" : root.Member("list").Object().miss().problem; },
			"is not an object"},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.what);
		EXPECT_EQ(c.read(), c.expected);
	}
}
