/*
 * Checks how the save tree turns into JSON text and back, and how gaps in a tree are filled
 * afterwards. Data takes one path through the tests: SaveDataJson::FromText reads a text into a
 * tree and logs the values it can't use, SaveDataDefaults::RestoreMissingParts then completes that
 * tree in place, and ToText writes it. The tables feed damaged texts along this path and compare
 * the surviving values and the logged warnings. Each test builds its own tree, so none depends on
 * another having run.
 */
#include "framework/Data/EconomyConfig.h"
#include "framework/Infrastracture/Services/Saving/SaveData.h"
#include "framework/Infrastracture/Services/Saving/SaveDataDefaults.h"
#include "framework/Infrastracture/Services/Saving/SaveDataJson.h"

#include "engine/Clock.h"
#include "engine/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Kestrane::Infastructure::Services;

// Pairs 16:04:05 UTC with an offset of 120 minutes, so the tree's close time is written as
// 18:04:05 with +02:00. The seven decimals of the second must survive as well, which is why the
// sample doesn't end in zeros.
engine::LocalTime SampleTime()
{
	const auto utc = engine::Clock::ParseIso8601("2025-03-01T16:04:05.1234567Z");
	return {*utc, 120};
}

TEST(SaveDataJson, DefaultTreeMatchesTheGoldenText)
{
	Kestrane::EconomyConfig economy;
	auto tree = SaveDataDefaults::CreateDefault(economy, SampleTime());
	// A float can't hold 1799.983 exactly. The golden text expects these short digits back, so a
	// writer that widened the value to double and printed it in full would fail here.
	tree->HealthData->RemainingTimeForNextHeart = 1799.983F;
	tree->QuestSaveData->CompletedQuests->emplace("lobby.1.1", 0);
	tree->UnlockedFeatures->push_back("Box");
	tree->NotifiedAboutBoosters->push_back(1);
	// The whole text is compared, so member order, the lack of spaces and the spelling of each
	// name are part of the stored format. Adding or moving a field means changing this text on
	// purpose.
	EXPECT_EQ(SaveDataJson::ToText(tree),
		R"({"HealthData":{"Count":5,"LastCloseTime":"2025-03-01T18:04:05.1234567+02:00","RemainingTimeForNextHeart":1799.983},)"
		R"("EconomyData":{"Coins":0,"Stars":0},"BoosterData":[{"Count":1},{"Count":1},{"Count":1}],)"
		R"("QuestSaveData":{"CompletedQuests":{"lobby.1.1":0}},"SettingsData":{"Vibro":true,"Sound":true,"Music":true},)"
		R"("TutorialData":{"IsGameTutorialShowed":false,"IsLobbyTutorialShowed":false},"IsFirstLoad":true,)"
		R"("IsAcceptedGDPR":false,"Level":0,"UnlockedFeatures":["Box"],"NotifiedAboutBoosters":[1],)"
		R"("AnalyticsData":{"ShownRewardsCount":0}})");
}

// The order of the ids carries meaning, so the map must iterate and write in insertion order. A
// sorted map would turn b.1.1, a.1.1, c.2.1 into a.1.1, b.1.1, c.2.1 and fail the first case. When
// an id repeats, its first position wins and it is written once.
TEST(SaveDataJson, CompletedQuestsKeepTheOrderOfCompletion)
{
	struct Case {
		const char* name;
		const char* stored;
		std::vector<std::string> order;
		const char* written;
	};
	const Case cases[] = {
		{"completion order", R"({"b.1.1":1,"a.1.1":0,"c.2.1":5})", {"b.1.1", "a.1.1", "c.2.1"},
			R"({"b.1.1":1,"a.1.1":0,"c.2.1":5})"},
		{"id order, as older files stored it", R"({"a.1.1":0,"b.1.1":1})", {"a.1.1", "b.1.1"}, R"({"a.1.1":0,"b.1.1":1})"},
		{"a repeated id keeps its first place", R"({"b.1.1":1,"a.1.1":0,"b.1.1":1})", {"b.1.1", "a.1.1"},
			R"({"b.1.1":1,"a.1.1":0})"},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.name);
		// A member of the same name elsewhere in the tree is not a completion.
		const std::string text = std::string(R"({"QuestSaveData":{"CompletedQuests":)") + c.stored +
			R"(},"UnlockedFeatures":[{"CompletedQuests":{"z.9.9":1}}]})";
		const auto read = SaveDataJson::FromText(text);
		ASSERT_TRUE(read.readable);
		std::vector<std::string> order;
		for (const auto& [id, index] : *read.saveData->QuestSaveData->CompletedQuests)
			order.push_back(id);
		EXPECT_EQ(order, c.order);
		const std::string written = SaveDataJson::ToText(read.saveData);
		// The extra brace closes QuestSaveData right after the map, so the match fails if further
		// entries follow the expected ones.
		EXPECT_NE(written.find(std::string(R"("CompletedQuests":)") + c.written + "}"), std::string::npos) << written;
	}
}

// A float with no fraction must still be written as 1800.0, not 1800. The tree here gets only its
// HealthData, which shows that a part left unset is written as an explicit null member instead of
// being dropped, and that a null tree becomes the bare text null.
TEST(SaveDataJson, WholeSecondsKeepTheirDecimalPointAndAbsentPartsAreNull)
{
	auto tree = std::make_shared<SaveData>();
	tree->HealthData = std::make_shared<HealthData>();
	tree->HealthData->RemainingTimeForNextHeart = 1800.0F;
	const std::string text = SaveDataJson::ToText(tree);
	EXPECT_NE(text.find(R"("RemainingTimeForNextHeart":1800.0)"), std::string::npos) << text;
	EXPECT_NE(text.find(R"("EconomyData":null)"), std::string::npos) << text;
	EXPECT_EQ(SaveDataJson::ToText(nullptr), "null");
}

TEST(SaveDataJson, TextReadsBackToTheSameText)
{
	Kestrane::EconomyConfig economy;
	auto tree = SaveDataDefaults::CreateDefault(economy, SampleTime());
	// These three values differ from the defaults, so a reader that ignored the text and handed
	// back a default tree would not pass.
	tree->Level = 7;
	tree->EconomyData->Coins = 1234;
	tree->SettingsData->Music = false;
	const std::string text = SaveDataJson::ToText(tree);
	const auto read = SaveDataJson::FromText(text);
	ASSERT_TRUE(read.readable);
	EXPECT_EQ(SaveDataJson::ToText(read.saveData), text);
	// Compares the parsed time itself, since equal text alone would not show that it was read into
	// the same value.
	EXPECT_EQ(read.saveData->HealthData->LastCloseTime, SampleTime());
}

// Separates two outcomes that both give no tree: the literal null is readable and means nothing
// was stored, while broken JSON or a list at the top is unreadable. An object always yields a tree
// here, however odd its members are. For cases without a tree the firstLoad and level columns are
// not looked at.
TEST(SaveDataJson, ReadingIsLenient)
{
	struct Case {
		const char* name;
		const char* text;
		bool readable;
		bool hasTree;
		bool firstLoad;
		int level;
	};
	const Case cases[] = {
		{"literal null", "null", true, false, true, 0},
		{"not JSON", "{\"Level\":", false, false, true, 0},
		{"not an object", "[1,2]", false, false, true, 0},
		{"empty object is a first launch", "{}", true, true, true, 0},
		{"unknown members ignored", R"({"Level":3,"Extra":{"a":1},"IsFirstLoad":false})", true, true, false, 3},
		{"negative level reads as 0", R"({"Level":-4})", true, true, true, 0},
		{"wrong kind keeps default", R"({"Level":"x","IsFirstLoad":1})", true, true, true, 0},
	};
	engine::LogCapture log;
	for (const Case& c : cases) {
		SCOPED_TRACE(c.name);
		const auto read = SaveDataJson::FromText(c.text);
		EXPECT_EQ(read.readable, c.readable);
		ASSERT_EQ(read.saveData != nullptr, c.hasTree);
		if (read.saveData) {
			EXPECT_EQ(read.saveData->IsFirstLoad, c.firstLoad);
			EXPECT_EQ(read.saveData->Level, c.level);
		}
	}
}

// One bad value stays one bad value: a count out of its range takes its nearest allowed value, one of the
// wrong kind takes its default (the hearts' default is the fresh-install count), each logged by its field,
// and the rest of the tree is kept.
TEST(SaveDataJson, ABadCountIsClampedOrDefaultedAloneAndNamed)
{
	struct Case {
		const char* name;
		const char* text;
		const char* field;
		int hearts;
		int coins;
		int stars;
	};
	// Two rules are mixed in this table. A whole number out of range moves to the nearest bound,
	// so -2 hearts become 0 and 99999999999 coins become 2147483647. A value of the wrong kind
	// falls back to its default instead, so 1.5 stars become 0 and not 1, and hearts given as the
	// text "5" end at 5 because that is the default, not because the text was converted.
	const Case cases[] = {
		{"hearts as text", R"({"HealthData":{"Count":"5"},"EconomyData":{"Coins":7,"Stars":2}})", "HealthData.Count", 5, 7, 2},
		{"negative hearts", R"({"HealthData":{"Count":-2},"EconomyData":{"Coins":7,"Stars":2}})", "HealthData.Count", 0, 7, 2},
		{"negative stars", R"({"HealthData":{"Count":3},"EconomyData":{"Coins":7,"Stars":-3}})", "EconomyData.Stars", 3, 7, 0},
		{"negative coins", R"({"HealthData":{"Count":3},"EconomyData":{"Coins":-40,"Stars":2}})", "EconomyData.Coins", 3, 0, 2},
		{"coins beyond 32 bits", R"({"HealthData":{"Count":3},"EconomyData":{"Coins":99999999999,"Stars":2}})", "EconomyData.Coins",
			3, 2147483647, 2},
		{"stars as a fraction", R"({"HealthData":{"Count":3},"EconomyData":{"Coins":7,"Stars":1.5}})", "EconomyData.Stars", 3, 7, 0},
	};
	const Kestrane::EconomyConfig economy;
	for (const Case& c : cases) {
		SCOPED_TRACE(c.name);
		// Created inside the loop so that the count of one warning below belongs to this case
		// alone.
		engine::LogCapture log;
		const auto read = SaveDataJson::FromText(c.text);
		ASSERT_TRUE(read.readable && read.saveData);
		// These texts leave out most parts of the tree, and the restore fills them in. As exactly
		// one warning is expected afterwards, rebuilding an absent part must not log a warning of
		// its own.
		SaveDataDefaults::RestoreMissingParts(*read.saveData, economy, SampleTime());
		EXPECT_EQ(read.saveData->HealthData->Count, c.hearts);
		EXPECT_EQ(read.saveData->EconomyData->Coins, c.coins);
		EXPECT_EQ(read.saveData->EconomyData->Stars, c.stars);
		EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, std::string("Progress: the field \"") + c.field + "\""));
		EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
	}
}

// The input mixes the states a part can be in: absent (HealthData), present but empty
// (QuestSaveData, SettingsData), too short (BoosterData) and filled. Restoring adds what is
// lacking and leaves stored values alone, so 9 coins and level 2 stay, while the missing hearts
// come back as 5 with a timer of 1800 seconds.
TEST(SaveDataDefaults, RestoreRebuildsMissingPartsAndRepairsBrokenOnes)
{
	engine::LogCapture log;
	Kestrane::EconomyConfig economy;
	const auto read = SaveDataJson::FromText(
		R"({"EconomyData":{"Coins":9},"BoosterData":[{"Count":4}],"QuestSaveData":{},"SettingsData":{},"IsFirstLoad":false,"IsAcceptedGDPR":true,"Level":2})");
	ASSERT_TRUE(read.saveData);
	SaveData& tree = *read.saveData;
	SaveDataDefaults::RestoreMissingParts(tree, economy, SampleTime());
	EXPECT_EQ(tree.HealthData->Count, 5);
	EXPECT_FLOAT_EQ(tree.HealthData->RemainingTimeForNextHeart, 1800.0F);
	EXPECT_EQ(tree.EconomyData->Coins, 9);
	// One stored booster is padded to three entries. The stored 4 keeps its place at index 0 and
	// the added entries get a count of 1. The size is asserted first because the lines below index
	// into the list.
	ASSERT_EQ(tree.BoosterData->size(), 3U);
	EXPECT_EQ((*tree.BoosterData)[0].Count, 4);
	EXPECT_EQ((*tree.BoosterData)[1].Count, 1);
	EXPECT_EQ((*tree.BoosterData)[2].Count, 1);
	ASSERT_TRUE(tree.QuestSaveData->CompletedQuests);
	EXPECT_TRUE(tree.QuestSaveData->CompletedQuests->empty());
	EXPECT_TRUE(tree.SettingsData->Music);
	EXPECT_FALSE(tree.IsFirstLoad);
	EXPECT_TRUE(tree.IsAcceptedGDPR);
	EXPECT_EQ(tree.Level, 2);
	EXPECT_TRUE(tree.UnlockedFeatures && tree.NotifiedAboutBoosters && tree.AnalyticsData && tree.TutorialData);
}

// Padding works in one direction only: a list of four is not cut down to three. A stored count of
// 0 is a real value, a booster that was used up, and must not be refilled to 1.
TEST(SaveDataDefaults, PresentBoosterListIsKeptAsStored)
{
	Kestrane::EconomyConfig economy;
	const auto read = SaveDataJson::FromText(R"({"BoosterData":[{"Count":0},{"Count":7},{"Count":2},{"Count":5}]})");
	SaveDataDefaults::RestoreMissingParts(*read.saveData, economy, SampleTime());
	ASSERT_EQ(read.saveData->BoosterData->size(), 4U);
	EXPECT_EQ((*read.saveData->BoosterData)[0].Count, 0);
	EXPECT_EQ((*read.saveData->BoosterData)[3].Count, 5);
}

}

// Pins the full wording of each message, including the path to the field. List positions in a path
// count from zero, so BoosterData[1] is the second booster, and a quest id is appended with its
// own dots. What replaces the bad value depends on its place: a scalar takes its default or bound,
// a part or list entry is left out, a list becomes empty. Absent and null members log nothing.
TEST(SaveDataJson, BrokenFieldsNameTheFieldAndKeepTheirDefault)
{
	struct Case {
		const char* name;
		const char* text;
		std::vector<std::string> warnings;
	};
	const Case cases[] = {
		{"a whole number as text", R"({"Level":"x"})",
			{R"(Progress: the field "Level" is not a whole number; its default is used)"}},
		{"a negative level", R"({"Level":-4})", {R"(Progress: the field "Level" is -4, below 0; it reads as 0)"}},
		{"coins beyond 32 bits", R"({"EconomyData":{"Coins":99999999999}})",
			{R"(Progress: the field "EconomyData.Coins" is 99999999999, above 2147483647; it reads as 2147483647)"}},
		{"a flag as a number", R"({"IsFirstLoad":1})",
			{R"(Progress: the field "IsFirstLoad" is not true or false; its default is used)"}},
		{"a member deep in a part", R"({"HealthData":{"Count":2.5,"RemainingTimeForNextHeart":"soon"}})",
			{R"(Progress: the field "HealthData.Count" is not a whole number; its default is used)",
				R"(Progress: the field "HealthData.RemainingTimeForNextHeart" is not a number; its default is used)"}},
		{"an unreadable close time", R"({"HealthData":{"LastCloseTime":"yesterday"}})",
			{R"(Progress: the field "HealthData.LastCloseTime" is not a local time with its offset; its default is used)"}},
		{"a part that is no object", R"({"EconomyData":[1]})",
			{R"(Progress: the field "EconomyData" is not an object; the part is left out)"}},
		{"a booster in a list", R"({"BoosterData":[{"Count":1},{"Count":true}]})",
			{R"(Progress: the field "BoosterData[1].Count" is not a whole number; its default is used)"}},
		{"a completion that is no number", R"({"QuestSaveData":{"CompletedQuests":{"lobby.1.1":"first"}}})",
			{R"(Progress: the field "QuestSaveData.CompletedQuests.lobby.1.1" is not a whole number; the quest does not count as completed)"}},
		{"a feature list entry", R"({"UnlockedFeatures":["Box",3]})",
			{R"(Progress: the field "UnlockedFeatures[1]" is not a text; the entry is left out)"}},
		{"a list that is no list", R"({"NotifiedAboutBoosters":{"a":1}})",
			{R"(Progress: the field "NotifiedAboutBoosters" is not a list; the list is taken as empty)"}},
		{"absent and null are quiet", R"({"Level":null,"HealthData":{"Count":null}})", {}},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.name);
		engine::LogCapture log;
		const auto read = SaveDataJson::FromText(c.text);
		ASSERT_TRUE(read.saveData);
		std::vector<std::string> warnings;
		// Entries of every level are collected, not just warnings, so a surplus message of any
		// kind breaks the comparison, as does a different order.
		for (const auto& entry : log.Entries())
			warnings.push_back(entry.message);
		EXPECT_EQ(warnings, c.warnings);
	}
}
