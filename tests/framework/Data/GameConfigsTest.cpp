/*
 * Loads the game's configuration from a directory and checks both the resulting values and the
 * errors logged. Most tests write damaged files into a fresh temporary directory, call the loader
 * and look at what replaced the bad parts. The scope of the replacement depends on the file: a bad
 * economy field falls back alone, a bad quest record is skipped alone, while a feature list or
 * booster group with a fault is replaced whole. Files a test does not write are missing, which
 * logs errors of its own, so checks look for the file's name.
 */
#include "framework/Data/BoosterDataGroup.h"
#include "framework/Data/EconomyConfig.h"
#include "framework/Data/GameConfigs.h"
#include "framework/Data/Quest/QuestGroupData.h"
#include "framework/FeatureMechanic/GameDesignFeaturesCollection.h"
#include "framework/Infrastracture/LoadingCurtainDisplayData.h"

#include "engine/Log.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

using Kestrane::Data::GameConfigs;

// Gives each test its own directory, as gtest builds a new fixture object per test. The random
// number in the name keeps test processes running at the same time out of each other's files.
class GameConfigsTest : public ::testing::Test {
protected:
	GameConfigsTest()
	{
		std::random_device seed;
		dir = std::filesystem::temp_directory_path() / ("farm-config-" + std::to_string(seed()));
		std::filesystem::create_directories(dir);
	}
	~GameConfigsTest() override { std::filesystem::remove_all(dir); }
	// Replaces the whole file. The stream is a temporary that closes at the end of the statement,
	// so the text is on disk before the loader reads it. The directory must exist, as a failed
	// write would go unnoticed.
	void Write(const char* file, const char* text) { std::ofstream(dir / file) << text; }

	std::filesystem::path dir;
	engine::LogCapture log;
};

TEST_F(GameConfigsTest, ShippedFilesLoadCleanly)
{
	const auto configs = GameConfigs::Load(std::filesystem::path(FARM_ASSETS_DIR) / "config");
	EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
	EXPECT_EQ(configs.economy->StartHearts, 5);
	EXPECT_EQ(configs.economy->TimeToGetHeart, 1800);
	// One win must not pay for a revive.
	EXPECT_LT(configs.economy->MoneyForWin, configs.economy->ReviveCost);
	EXPECT_EQ(configs.boosters->size(), 3U);
	std::set<int> stages;
	for (const auto& quest : configs.quests->records()) {
		// Both are optional values, so the test has to stop here before the stage is read below.
		ASSERT_TRUE(quest->Stage().has_value()) << quest->id;
		ASSERT_TRUE(quest->Number().has_value()) << quest->id;
		stages.insert(*quest->Stage());
	}
	// The set drops repeated stages, so this counts different stages and not quests.
	EXPECT_GE(stages.size(), 3U);
	EXPECT_EQ(configs.features->GetFeatureFor(5), Kestrane::Infastructure::GameDesignFeature::Box);
	EXPECT_FALSE(configs.curtain->Icons().empty());
	EXPECT_FALSE(configs.curtain->Text().empty());
}

// Three kinds of damage at once: single bad fields in the economy file, a booster file that is no
// JSON, and an unknown feature name. The quest file is not written at all, and must be reported
// too.
TEST_F(GameConfigsTest, BadFilesAndFieldsAreNamedAndDefaultsUsed)
{
	Write(GameConfigs::EconomyFile,
		R"({"StartHearts": 7, "TimeToGetHeart": "soon", "MoneyForWin": 10, "MoneyForWinAds": 20, "ReviveCost": 30, "id": "Economy"})");
	Write(GameConfigs::BoostersFile, "not json");
	Write(GameConfigs::FeaturesFile, R"({"list": [{"id": "Tractor", "level": 3}]})");
	const auto configs = GameConfigs::Load(dir);
	// The good field keeps its value from the file although others in the same file are refused.
	EXPECT_EQ(configs.economy->StartHearts, 7);
	EXPECT_EQ(configs.economy->TimeToGetHeart, 1800);
	// RefillCost is absent from the file, so 100 is the built-in default.
	EXPECT_EQ(configs.economy->RefillCost, 100);
	EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "EconomyConfig.json: the field \"TimeToGetHeart\""));
	EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "EconomyConfig.json: the field \"RefillCost\""));
	EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "BoosterDataGroup.json"));
	EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "GameDesignFeaturesCollection.json: the field \"list[0].id\""));
	EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "QuestGroupData.json"));
	EXPECT_EQ(configs.boosters->size(), 3U);
	// The file names only Tractor, so Barn at level 10 shows that the built-in list took over.
	EXPECT_EQ(configs.features->GetFeatureFor(10), Kestrane::Infastructure::GameDesignFeature::Barn);
}

TEST_F(GameConfigsTest, UnusableHeartValuesAreRefused)
{
	Write(GameConfigs::EconomyFile,
		R"({"StartHearts": 0, "TimeToGetHeart": -5, "MoneyForWin": 1, "MoneyForWinAds": 2, "ReviveCost": 3, "RefillCost": 4, "id": "E"})");
	const auto configs = GameConfigs::Load(dir);
	EXPECT_EQ(configs.economy->StartHearts, 5);
	EXPECT_EQ(configs.economy->TimeToGetHeart, 1800);
	// A valid field beside the refused ones is still taken from the file.
	EXPECT_EQ(configs.economy->RefillCost, 4);
}

TEST_F(GameConfigsTest, FeatureOrderAndQuestStagesAreChecked)
{
	struct Case {
		const char* name;
		const char* features;
		const char* expectedError;
	};
	// Levels start at 1 and must rise from entry to entry, and a feature may appear once. In the
	// last case the levels do rise, 5 then 7, so only the repeated id can be at fault.
	const Case cases[] = {
		{"levels out of order", R"({"list": [{"id": "Barn", "level": 10}, {"id": "Box", "level": 5}]})",
			"the field \"list[1].level\""},
		{"level below 1", R"({"list": [{"id": "Box", "level": 0}]})", "the field \"list[0].level\""},
		{"feature listed twice", R"({"list": [{"id": "Box", "level": 5}, {"id": "Box", "level": 7}]})",
			"the field \"list[1].id\""},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.name);
		// A new capture for each case, so an error from an earlier case cannot satisfy this one.
		engine::LogCapture caseLog;
		Write(GameConfigs::FeaturesFile, c.features);
		const auto configs = GameConfigs::Load(dir);
		EXPECT_TRUE(
			caseLog.Contains(engine::LogLevel::Error, std::string("GameDesignFeaturesCollection.json: ") + c.expectedError));
		// The built-in list stays.
		EXPECT_EQ(configs.features->GetFeatureFor(5), Kestrane::Infastructure::GameDesignFeature::Box);
		// Two of the three files list no Barn, so there it can only come from the built-in list.
		EXPECT_EQ(configs.features->GetFeatureFor(10), Kestrane::Infastructure::GameDesignFeature::Barn);
	}
}

// The shipped quest file with one record changed: only that record is skipped, with an error naming the file,
// the record's id and the field; the lobby keeps the other eleven.
TEST_F(GameConfigsTest, OneBadQuestRecordIsSkippedAlone)
{
	std::ifstream shipped(std::filesystem::path(FARM_ASSETS_DIR) / "config" / GameConfigs::QuestsFile);
	// The ordered type keeps the keys in the order of the shipped file, so the written copy has
	// the same layout of fields.
	const auto original = nlohmann::ordered_json::parse(shipped);
	// The cases damage record 4 and expect eleven left, so both numbers depend on this count.
	ASSERT_EQ(original["records"].size(), 12U);
	struct Case {
		const char* name;
		const char* field;
		nlohmann::ordered_json value;
		const char* error;
	};
	// The third case gives record 4 the id of record 1, and the later of the two is the one
	// skipped. The last error stops at the opening quote, because the record's id comes from the
	// shipped file and is not repeated here.
	const Case cases[] = {
		{"no stage", "id", "lobby.one.2",
			"the field \"records[4].id\" has no stage number; the record \"lobby.one.2\" is skipped"},
		{"negative stage", "id", "lobby.-1.1",
			"the field \"records[4].id\" has the negative stage -1; the record \"lobby.-1.1\" is skipped"},
		{"the id of an earlier quest", "id", original["records"][1]["id"],
			"the field \"records[4].id\" is the id of an earlier record"},
		{"negative price", "price", -3, "the field \"records[4].price\" is -3, below 0; the record \""},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.name);
		engine::LogCapture caseLog;
		// Copied anew for each case, so damage does not add up.
		auto damaged = original;
		damaged["records"][4][c.field] = c.value;
		std::ofstream(dir / GameConfigs::QuestsFile) << damaged.dump(2);
		const auto configs = GameConfigs::Load(dir);
		EXPECT_EQ(configs.quests->records().size(), 11U);
		EXPECT_TRUE(caseLog.Contains(engine::LogLevel::Error, std::string("QuestGroupData.json: ") + c.error)) << c.error;
		// Counts each captured line that names the quest file, so a second complaint caused by the
		// same record would fail the test.
		int questErrors = 0;
		for (const auto& entry : caseLog.Entries())
			questErrors += entry.message.find("QuestGroupData.json") != std::string::npos ? 1 : 0;
		EXPECT_EQ(questErrors, 1) << "the other records are not blamed";
		// The order must survive the gap left by record 4: positions 0 to 3 match directly, and
		// from there each is shifted by one, so loaded 4 is original 5 and loaded 10 is original
		// 11.
		for (std::size_t i = 0; i < configs.quests->records().size(); ++i)
			EXPECT_EQ(configs.quests->records()[i]->id, original["records"][i < 4 ? i : i + 1]["id"].get<std::string>());
	}
}

TEST_F(GameConfigsTest, OnlyAnUnreadableQuestFileFallsBackToTheBuiltInQuests)
{
	// Three ways to end up with no quest: text that does not parse, an empty list, and a single
	// record whose id has "x" where the stage number belongs. In the last one the record is
	// skipped first, and the fallback follows because none remains.
	const char* files[] = {"not json", R"({"records": []})", R"({"subAssetName": "Quest", "records": [
		{"name": "Quest_01", "id": "lobby.x.1", "price": 1, "description": "a", "Icon": "i"}]})"};
	for (const char* text : files) {
		SCOPED_TRACE(text);
		engine::LogCapture caseLog;
		Write(GameConfigs::QuestsFile, text);
		const auto configs = GameConfigs::Load(dir);
		EXPECT_EQ(configs.quests->records().size(), GameConfigs::Defaults().quests->records().size());
		EXPECT_TRUE(caseLog.Contains(engine::LogLevel::Error, "QuestGroupData.json"));
	}
}

TEST_F(GameConfigsTest, NegativeAmountsAreRefusedWithTheirField)
{
	Write(GameConfigs::EconomyFile,
		R"({"StartHearts": 5, "TimeToGetHeart": 60, "MoneyForWin": -10, "MoneyForWinAds": 20, "ReviveCost": -1, "RefillCost": 4, "id": "E"})");
	// Only the second booster is bad, but skipping it leaves 2 of 3. The group needs exactly
	// three, so the built-in boosters replace the two good records as well.
	Write(GameConfigs::BoostersFile, R"({"subAssetName": "Booster", "records": [
		{"name": "Booster_01", "id": "a", "description": "a", "priceCoin": 10, "getPerCoin": 1, "getPerReward": 1},
		{"name": "Booster_02", "id": "b", "description": "b", "priceCoin": -10, "getPerCoin": 1, "getPerReward": 1},
		{"name": "Booster_03", "id": "c", "description": "c", "priceCoin": 10, "getPerCoin": 1, "getPerReward": 1}]})");
	// The only quest is skipped for its price, which leaves none and brings in the built-in
	// quests.
	Write(GameConfigs::QuestsFile, R"({"subAssetName": "Quest", "records": [
		{"name": "Quest_01", "id": "lobby.1.1", "price": -3, "description": "a", "Icon": "i"}]})");
	const auto configs = GameConfigs::Load(dir);
	// A default-constructed config holds the values that refused fields fall back to.
	const Kestrane::EconomyConfig defaults;
	EXPECT_EQ(configs.economy->MoneyForWin, defaults.MoneyForWin);
	EXPECT_EQ(configs.economy->ReviveCost, defaults.ReviveCost);
	EXPECT_EQ(configs.economy->MoneyForWinAds, 20);
	EXPECT_EQ(configs.economy->TimeToGetHeart, 60);
	EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "EconomyConfig.json: the field \"MoneyForWin\""));
	EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "EconomyConfig.json: the field \"ReviveCost\""));
	EXPECT_TRUE(log.Contains(
		engine::LogLevel::Error, "BoosterDataGroup.json: the field \"records[1].priceCoin\" is -10, below 0; the record \"b\""));
	EXPECT_TRUE(
		log.Contains(engine::LogLevel::Error, "BoosterDataGroup.json: the field \"records\" holds 2 usable of 3 boosters"));
	EXPECT_TRUE(log.Contains(
		engine::LogLevel::Error, "QuestGroupData.json: the field \"records[0].price\" is -3, below 0; the record \"lobby.1.1\""));
	// The loops look at the final records, wherever they came from: no negative price may get
	// through.
	for (const auto& booster : configs.boosters->records())
		EXPECT_GE(booster->priceCoin, 0) << booster->id;
	for (const auto& quest : configs.quests->records())
		EXPECT_GE(quest->price, 0) << quest->id;
}

// Each broken input against every error line it gives for its own file: the one message shape, the field's
// path, the exact problem and what the game does instead.
TEST_F(GameConfigsTest, BrokenInputsGiveTheirExactMessages)
{
	// Each fragment leaves out the field its cases vary: StartHearts here, priceCoin for boosters
	// and id for quests. The rest is valid, so a case gives only the errors it is about. The
	// booster and quest fragments have no name either, and its absence is expected to raise no
	// error.
	const std::string economy =
		R"("TimeToGetHeart": 60, "MoneyForWin": 1, "MoneyForWinAds": 2, "ReviveCost": 3, "RefillCost": 4, "id": "E")";
	const std::string booster = R"("id": "b", "description": "d", "getPerCoin": 1, "getPerReward": 1)";
	const std::string quest = R"("description": "d", "Icon": "i", "price": 1)";
	struct Case {
		const char* name;
		const char* file;
		std::string text;
		std::vector<std::string> errors;
	};
	// The errors of a case are listed in the order they are logged. Two lines appear where one
	// problem leads to another: a negative price skips booster "b", and the two left are not the
	// three needed. All three boosters there share the id "b", and no error is expected for that.
	// A leading {dir} stands for the test's directory, since a fault of the whole file is reported
	// with its path and a fault of a field with the bare file name.
	const std::vector<Case> cases{
		{"a text for a number", GameConfigs::EconomyFile, R"({"StartHearts": "five", )" + economy + "}",
			{R"(EconomyConfig.json: the field "StartHearts" is not a whole number; its default is used)"}},
		{"a fraction for a number", GameConfigs::EconomyFile, R"({"StartHearts": 2.5, )" + economy + "}",
			{R"(EconomyConfig.json: the field "StartHearts" is not a whole number; its default is used)"}},
		{"a missing field", GameConfigs::EconomyFile,
			R"({"StartHearts": 5, "TimeToGetHeart": 60, "MoneyForWin": 1, "MoneyForWinAds": 2, "ReviveCost": 3, "id": "E"})",
			{R"(EconomyConfig.json: the field "RefillCost" is missing; its default is used)"}},
		{"below its least", GameConfigs::EconomyFile, R"({"StartHearts": 0, )" + economy + "}",
			{R"(EconomyConfig.json: the field "StartHearts" is 0, below 1; its default is used)"}},
		{"beyond an int", GameConfigs::EconomyFile, R"({"StartHearts": 3000000000, )" + economy + "}",
			{R"(EconomyConfig.json: the field "StartHearts" is 3000000000, above 2147483647; its default is used)"}},
		{"no records", GameConfigs::BoostersFile, R"({"records": {}})",
			{R"(BoosterDataGroup.json: the field "records" is not a list; the group keeps the records it has)"}},
		{"an empty group", GameConfigs::BoostersFile, R"({"records": []})",
			{R"(BoosterDataGroup.json: the field "records" holds no record; the group keeps the records it has)"}},
		{"a negative price", GameConfigs::BoostersFile,
			R"({"records": [{"priceCoin": 1, )" + booster + R"(}, {"priceCoin": -1, )" + booster + R"(}, {"priceCoin": 1, )" +
				booster + "}]}",
			{R"(BoosterDataGroup.json: the field "records[1].priceCoin" is -1, below 0; the record "b" is skipped)",
				R"(BoosterDataGroup.json: the field "records" holds 2 usable of 3 boosters, not exactly three; the built-in boosters are used)"}},
		{"a record that is no object", GameConfigs::QuestsFile, R"({"records": [7, {"id": "lobby.1.1", )" + quest + "}]}",
			{R"(QuestGroupData.json: the field "records[0]" is not an object; that record is skipped)"}},
		{"a text of the wrong kind", GameConfigs::QuestsFile, R"({"records": [{"id": "lobby.1.1", "name": 3, )" + quest + "}]}",
			{R"(QuestGroupData.json: the field "records[0].name" is not a text; its default is used)"}},
		{"no usable quest", GameConfigs::QuestsFile, R"({"records": [{"id": "lobby.x.1", )" + quest + "}]}",
			{R"(QuestGroupData.json: the field "records[0].id" has no stage number; the record "lobby.x.1" is skipped)",
				R"(QuestGroupData.json: the field "records" holds no usable quest; the built-in quests are used)"}},
		{"an unknown feature", GameConfigs::FeaturesFile, R"({"list": [{"id": "Tractor", "level": 3}]})",
			{R"(GameDesignFeaturesCollection.json: the field "list[0].id" is "Tractor", which is none of Box, Barn, Conveyor; the built-in feature list is used)"}},
		{"levels out of order", GameConfigs::FeaturesFile,
			R"({"list": [{"id": "Barn", "level": 10}, {"id": "Box", "level": 5}]})",
			{R"(GameDesignFeaturesCollection.json: the field "list[1].level" is 5, not above the level before it, 10; the built-in feature list is used)"}},
		{"a feature twice", GameConfigs::FeaturesFile, R"({"list": [{"id": "Box", "level": 5}, {"id": "Box", "level": 7}]})",
			{R"(GameDesignFeaturesCollection.json: the field "list[1].id" names a feature listed before; the built-in feature list is used)"}},
		{"no texts", GameConfigs::CurtainFile, R"({"_icons": [], "_text": ["a", ""]})",
			{R"(LoadingCurtainDisplayData.json: the field "_icons" holds no text; its default is used)",
				R"(LoadingCurtainDisplayData.json: the field "_text[1]" is empty; its default is used)"}},
		{"no object", GameConfigs::EconomyFile, "[1, 2]",
			{"{dir}EconomyConfig.json: the file is not a JSON object; the defaults are used"}},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.name);
		// Emptied for each case, so a file written by an earlier one cannot be loaded again.
		std::filesystem::remove_all(dir);
		std::filesystem::create_directories(dir);
		Write(c.file, c.text.c_str());
		engine::LogCapture caseLog;
		(void)GameConfigs::Load(dir);
		std::vector<std::string> errors;
		// Loading reads all the files, and those not written here log that they are missing.
		// Keeping only errors that name this case's file leaves the ones it caused.
		for (const auto& entry : caseLog.Entries())
			if (entry.level == engine::LogLevel::Error && entry.message.find(c.file) != std::string::npos &&
				entry.message.find("the file is missing") == std::string::npos)
				errors.push_back(entry.message);
		std::vector<std::string> expected;
		// The marker is 5 characters long, so substr(5) leaves the text from the file name on, and
		// joining it to dir gives the path as the loader prints it.
		for (const std::string& error : c.errors)
			expected.push_back(error.starts_with("{dir}") ? (dir / error.substr(5)).string() : error);
		// Comparing whole lists also catches an extra error, a missing one or a changed order.
		EXPECT_EQ(errors, expected);
	}
}

}
