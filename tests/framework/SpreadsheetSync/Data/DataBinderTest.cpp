/*
 * Pins down how spreadsheet cells become typed values and how record groups name, accept and look
 * up their records. A line maps column names to cell text, and the binder matches those names
 * against the members a record lists, converts each cell and writes it through the member's
 * reference. Small local records and the quest, booster and economy types serve as targets, and
 * problems are observed through the captured log.
 */
#include "framework/Data/BoosterDataGroup.h"
#include "framework/Data/EconomyConfig.h"
#include "framework/Data/Quest/QuestData.h"
#include "framework/SpreadsheetSync/Data/BindableDataAsset.h"
#include "framework/SpreadsheetSync/Data/DataAssetGroup.h"
#include "framework/SpreadsheetSync/Data/DataBinder.h"
#include "framework/SpreadsheetSync/Data/SpreadsheetLine.h"

#include "engine/Log.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace SpreadsheetSync::Data;

enum class Kind { Cow, Pig };

// The starting values differ from what an empty cell binds to (0, 0.0 and "0"), so a test can tell
// a written member from an untouched one.
struct Sample final : BindableDataAsset {
	int count = -1;
	float weight = -1.0F;
	std::string label = "unset";
	Kind kind = Kind::Cow;
	std::vector<BindableMember> BindableMembers() override
	{
		// Starts from the base list, so whatever the base type makes bindable stays bindable here
		// too.
		auto members = BindableDataAsset::BindableMembers();
		members.push_back(BindableMember::Int("count", count));
		members.push_back(BindableMember::Float("weight", weight));
		members.push_back(BindableMember::Text("label", label));
		members.push_back(BindableMember::Enum("kind", kind, {"Cow", "Pig"}));
		return members;
	}
};

TEST(DataBinder, NumberTable)
{
	struct Case {
		const char* text;
		std::optional<int> integer;
		std::optional<float> floating;
	};
	// Commas count as digit grouping, so "1,5" is 15, yet a leading comma as in ",5" is refused.
	// Parentheses or a trailing minus make a number negative. A fraction rules out an integer, but
	// "7.0" still gives 7. Range matters as well: 3000000000 is too large for int but fits a
	// float, while 1e40 fits neither.
	const Case cases[] = {
		{"1,5", 15, 15.0F},
		{"1.5", std::nullopt, 1.5F},
		{"  7  ", 7, 7.0F},
		{"7.0", 7, 7.0F},
		{"7.5", std::nullopt, 7.5F},
		{"(12)", -12, -12.0F},
		{"12-", -12, -12.0F},
		{"-1,000.25", std::nullopt, -1000.25F},
		{"$3", 3, 3.0F},
		{"2e3", 2000, 2000.0F},
		{"1e40", std::nullopt, std::nullopt},
		{"3000000000", std::nullopt, 3.0e9F},
		{"abc", std::nullopt, std::nullopt},
		{"--1", std::nullopt, std::nullopt},
		{",5", std::nullopt, std::nullopt},
		{"", std::nullopt, std::nullopt},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.text);
		EXPECT_EQ(DataBinder::ParseInteger(c.text), c.integer);
		EXPECT_EQ(DataBinder::ParseFloat(c.text), c.floating);
	}
}

TEST(DataBinder, BindsCellsByNameAndReportsUnknownColumns)
{
	engine::LogCapture log;
	Sample sample;
	SpreadsheetLine line;
	line.Set("count", "");
	line.Set("weight", "");
	line.Set("label", "");
	line.Set("kind", "Pig");
	// Names match by exact case: "Count" is reported as unknown, and count keeps the 0 that its
	// own empty cell gave it.
	line.Set("Count", "3");
	DataBinder::Bind(sample, line);
	EXPECT_EQ(sample.count, 0);
	EXPECT_EQ(sample.weight, 0.0F);
	// An empty cell reads as "0" for text too, not as an empty string.
	EXPECT_EQ(sample.label, "0");
	EXPECT_EQ(sample.kind, Kind::Pig);
	EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
		"CSV binding cannot find field/property = Count in target class = SpreadsheetSync.Data.BindableDataAsset"));

	SpreadsheetLine bad;
	// A cell that doesn't convert leaves the member alone: 7.5 is no integer, so count stays 0
	// from the first bind.
	bad.Set("count", "7.5");
	bad.Set("kind", "1");
	DataBinder::Bind(sample, bad);
	EXPECT_EQ(sample.count, 0);
	EXPECT_EQ(sample.kind, Kind::Pig);
}

TEST(DataBinder, QuestIconIsFoundButNeverWritten)
{
	engine::LogCapture log;
	Kestrane::Data::Quest::QuestData quest;
	quest.Icon.name = "barn";
	SpreadsheetLine line;
	line.Set("price", "\"1,000\"");
	line.Set("price", "1,000");
	// The exact name is recognised, so no error is logged, but the icon keeps "barn". The
	// lower-case spelling further down is an unknown column and does log one.
	line.Set("Icon", "other");
	DataBinder::Bind(quest, line);
	EXPECT_EQ(quest.price, 1000);
	EXPECT_EQ(quest.Icon.name, "barn");
	EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
	SpreadsheetLine lower;
	lower.Set("icon", "x");
	DataBinder::Bind(quest, lower);
	EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "icon in target class = Kestrane.Data.Quest.QuestData"));
}

TEST(DataBinder, QuestStageComesFromTheId)
{
	Kestrane::Data::Quest::QuestData quest;
	// The stage is the second dot-separated part and the number the third, with spaces around them
	// ignored. A stage that isn't numeric gives no value instead of 0.
	quest.id = "lobby. 2 .3";
	EXPECT_EQ(quest.Stage(), 2);
	EXPECT_EQ(quest.Number(), 3);
	quest.id = "lobby.x.1";
	EXPECT_EQ(quest.Stage(), std::nullopt);
}

TEST(RecordGroups, CreateSubAssetNamesAndGetClamps)
{
	Kestrane::BoosterDataGroup group;
	EXPECT_EQ(group.CreateSubAsset()->name, "Level_01");
	// Only "Level_03" counts towards the next name: "Level_x" has no number and "Other_07" has
	// another prefix, so 3 + 1 gives "Level_04".
	for (const char* name : {"Level_03", "Level_x", "Other_07"}) {
		auto record = std::make_shared<Kestrane::BoosterData>();
		record->name = name;
		group.Add(record);
	}
	const auto created = group.CreateSubAsset();
	EXPECT_EQ(created->name, "Level_04");
	// Creating a record doesn't add it; the size grows to 4 only through AddSubAsset, which
	// refuses a record of another type.
	EXPECT_EQ(group.size(), 3U);
	EXPECT_TRUE(group.AddSubAsset(created));
	EXPECT_FALSE(group.AddSubAsset(std::make_shared<Kestrane::EconomyConfig>()));
	EXPECT_EQ(group.size(), 4U);

	DataAssetGroup<Sample> plain;
	EXPECT_EQ(plain.Get(0), nullptr);
	auto a = std::make_shared<Sample>();
	auto b = std::make_shared<Sample>();
	plain.Add(a);
	plain.Add(b);
	// An index outside the list is clamped to the nearest end, so -5 gives the first record and 5
	// the last. An empty group has no end to clamp to and returns null.
	EXPECT_EQ(plain.Get(-5), a.get());
	EXPECT_EQ(plain.Get(5), b.get());
	EXPECT_EQ(plain.List().size(), 2U);
}

}
