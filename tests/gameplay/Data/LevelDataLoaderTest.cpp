/*
 * Checks how level files, the level list and two lookup files are read from JSON, and then checks
 * the shipped levels themselves. The fixture writes its files into a scratch folder and can change
 * one piece of a good level, so a bad file differs in a known place. A faulty level file is
 * reported and gives no level, while its slot in the list stays and plays another level. Loading
 * also compares bus seats with animals, so a level can be well formed and still be refused.
 */
#include "gameplay/Data/LevelDataLoader.h"

#include "engine/Log.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace Kestrane::Data {
namespace {

namespace fs = std::filesystem;
using GameLogic::PlaceIdentifier;

// Holds three Cow_First animals, one placed directly, one in the little house and one on the belt,
// against a single Cow_First bus. Broken searches this text literally, so a change in spacing or
// in the order of the fields also affects the cases built on it.
const char* const GoodLevel = R"({
  "IsHardLevel": true,
  "_animalsSpawnData": [
    {"PlaceIdentifier": {"TextureIdentifier": "First", "TypeIdentifier": "Cow"}, "Positon": {"x": 1, "y": 0, "z": 2},
     "Quaternion": {"x": 0, "y": 2, "z": 0, "w": 0}, "IsHiding": true}
  ],
  "_busSpawnData": [{"PlaceIdentifier": {"TextureIdentifier": "First", "TypeIdentifier": "Cow"}}],
  "_littleHouseSpawnData": [
    {"Position": {"x": 0, "y": 0, "z": 5}, "Rotation": {"x": 0, "y": 0, "z": 0, "w": 1},
     "PlaceIdentifiers": [{"TextureIdentifier": "First", "TypeIdentifier": "Cow"}]}
  ],
  "_conveyerSpawnData": [
    {"Position": {"x": 3, "y": 0, "z": 0}, "Quaternion": {"x": 0, "y": 0, "z": 0, "w": 1},
     "PlaceIdentifiers": [{"TextureIdentifier": "First", "TypeIdentifier": "Cow"}]}
  ]
})";

class LevelDataLoaderFiles : public testing::Test {
protected:
	void SetUp() override
	{
		// The folder carries the name of the running test, so tests do not share files. It is
		// removed before it is made, in case an earlier run left something behind.
		_dir = fs::path(testing::TempDir()) /
			(std::string("levels_") + testing::UnitTest::GetInstance()->current_test_info()->name());
		fs::remove_all(_dir);
		fs::create_directories(_dir);
	}
	void TearDown() override { fs::remove_all(_dir); }

	void Write(const std::string& name, const std::string& text) const
	{
		// The temporary stream closes at the end of the statement, so the file is complete before
		// a loader opens it. An existing file is replaced, which lets a loop reuse one name.
		std::ofstream(_dir / name, std::ios::binary | std::ios::trunc) << text;
	}
	// The good level with one piece of text replaced.
	static std::string Broken(const std::string& from, const std::string& to)
	{
		std::string text = GoodLevel;
		// Finds the first occurrence only. A text that is not found fails the test and names
		// itself; otherwise the unchanged good level would be loaded and the failure would point
		// at the loader.
		const auto at = text.find(from);
		EXPECT_NE(at, std::string::npos) << from;
		return at == std::string::npos ? text : text.replace(at, from.size(), to);
	}

	fs::path _dir;
};

TEST_F(LevelDataLoaderFiles, ReadsEveryFieldOfALevel)
{
	Write("Good.json", GoodLevel);
	const auto level = LevelDataLoader::LoadLevel(_dir / "Good.json");
	ASSERT_NE(level, nullptr);
	EXPECT_TRUE(level->IsHardLevel);
	// The JSON has no name field; the name is the file's name without its extension.
	EXPECT_EQ(level->name, "Good");
	ASSERT_EQ(level->AnimalSpawnData().size(), 1U);
	const AnimalSpawnData& animal = level->AnimalSpawnData()[0];
	EXPECT_EQ(animal.Positon, engine::Vector3(1, 0, 2));
	// Rotations are normalised on reading: (0, 2, 0, 0) is the half turn about y.
	EXPECT_NEAR(animal.Quaternion.y, 1.0F, 1e-6F);
	EXPECT_TRUE(animal.IsHiding);
	ASSERT_EQ(level->LittleHouseSpawnData().size(), 1U);
	EXPECT_EQ(level->LittleHouseSpawnData()[0].Position, engine::Vector3(0, 0, 5));
	ASSERT_EQ(level->ConveyerSpawnData().size(), 1U);
	EXPECT_EQ(level->ConveyerSpawnData()[0].PlaceIdentifiers.size(), 1U);
	ASSERT_EQ(level->BusSpawnData().size(), 1U);
}

// Each broken variant of the good level against the one error line it gives: the file, the field's path, the
// exact problem, and that the level is skipped.
TEST_F(LevelDataLoaderFiles, ABadLevelIsSkippedWithTheFileAndFieldNamed)
{
	struct Case {
		const char* name;
		std::string text;
		std::string message;
	};
	// Matches the identifier text in the good level exactly, for building a longer search text
	// below.
	const std::string cow = R"({"TextureIdentifier": "First", "TypeIdentifier": "Cow"})";
	// Faults of the file as a whole are reported with the full path, faults of a field with the
	// bare file name.
	const std::string path = (_dir / "Bad.json").string();
	const auto field = [](const std::string& name, const std::string& problem) {
		return "Bad.json: the field \"" + name + "\" " + problem + "; the level is skipped";
	};
	// All but the first are the good level with one change. Where a short text occurs more than
	// once, the search takes in its neighbour: `"Cow"}, "Positon"` picks the animal and not the
	// bus. The belt case renames the field to "Rotation", which is right for a little house but
	// not for a belt. The last case adds a second belt with one Cow_Second, which no bus seats,
	// hence 0 against 1.
	const Case cases[] = {
		{"an array", "[]", path + ": the file is not a JSON object; the level is skipped"},
		{"missing hard flag", Broken(R"("IsHardLevel": true,)", ""), field("IsHardLevel", "is missing")},
		{"hard flag as text", Broken(R"("IsHardLevel": true)", R"("IsHardLevel": "yes")"),
			field("IsHardLevel", "is not true or false")},
		{"unknown kind", Broken(R"("TypeIdentifier": "Cow"}, "Positon")", R"("TypeIdentifier": "Goat"}, "Positon")"),
			field("_animalsSpawnData[0].PlaceIdentifier.TypeIdentifier",
				R"(is "Goat", which is none of Cow, Pig, Lamb, Chicken, Horse)")},
		{"missing texture",
			Broken(R"({"TextureIdentifier": "First", "TypeIdentifier": "Cow"}, "Positon")",
				R"({"TypeIdentifier": "Cow"}, "Positon")"),
			field("_animalsSpawnData[0].PlaceIdentifier.TextureIdentifier", "is missing")},
		{"position as text", Broken(R"({"x": 1, "y": 0, "z": 2})", R"("here")"),
			field("_animalsSpawnData[0].Positon", "is not an object")},
		{"position without z", Broken(R"("x": 1, "y": 0, "z": 2)", R"("x": 1, "y": 0)"),
			field("_animalsSpawnData[0].Positon.z", "is missing")},
		{"a coordinate as text", Broken(R"("x": 1, "y": 0, "z": 2)", R"("x": 1, "y": "0", "z": 2)"),
			field("_animalsSpawnData[0].Positon.y", "is not a number")},
		{"zero rotation", Broken(R"("y": 2, "z": 0, "w": 0)", R"("y": 0, "z": 0, "w": 0)"),
			field("_animalsSpawnData[0].Quaternion", "has no length, so it is no rotation")},
		{"hiding as number", Broken(R"("IsHiding": true)", R"("IsHiding": 1)"),
			field("_animalsSpawnData[0].IsHiding", "is not true or false")},
		{"bus list missing", Broken(R"("_busSpawnData")", R"("_busses")"), field("_busSpawnData", "is missing")},
		{"bus record not an object",
			Broken(R"([{"PlaceIdentifier": {"TextureIdentifier": "First", "TypeIdentifier": "Cow"}}])", "[3]"),
			field("_busSpawnData[0]", "is not an object")},
		{"house identifier list bad", Broken(R"("PlaceIdentifiers": [)" + cow + "]", R"("PlaceIdentifiers": 7)"),
			field("_littleHouseSpawnData[0].PlaceIdentifiers", "is not a list")},
		{"belt rotation missing", Broken(R"("x": 3, "y": 0, "z": 0}, "Quaternion")", R"("x": 3, "y": 0, "z": 0}, "Rotation")"),
			field("_conveyerSpawnData[0].Quaternion", "is missing")},
		{"no bus", Broken(R"([{"PlaceIdentifier": {"TextureIdentifier": "First", "TypeIdentifier": "Cow"}}])", "[]"),
			field("_busSpawnData", "holds no bus, so the level can never be won")},
		{"seats short of the animals", Broken(R"("_conveyerSpawnData": [)", R"("_conveyerSpawnData": [
    {"Position": {"x": 3, "y": 0, "z": 0}, "Quaternion": {"x": 0, "y": 0, "z": 0, "w": 1},
     "PlaceIdentifiers": [{"TextureIdentifier": "Second", "TypeIdentifier": "Cow"}]},)"),
			field("_busSpawnData", "seats 0 Cow_Second but the level has 1")},
	};
	// Keeps the error lines in the order they were logged. Comparing them with a list of one
	// therefore also rules out a second error for the same fault.
	const auto errors = [](const engine::LogCapture& log) {
		std::vector<std::string> lines;
		for (const auto& entry : log.Entries())
			if (entry.level == engine::LogLevel::Error)
				lines.push_back(entry.message);
		return lines;
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.name);
		Write("Bad.json", c.text);
		engine::LogCapture log;
		EXPECT_EQ(LevelDataLoader::LoadLevel(_dir / "Bad.json"), nullptr);
		EXPECT_EQ(errors(log), std::vector<std::string>{c.message});
	}
	{
		SCOPED_TRACE("not JSON");
		Write("Bad.json", "{ nope");
		engine::LogCapture log;
		EXPECT_EQ(LevelDataLoader::LoadLevel(_dir / "Bad.json"), nullptr);
		ASSERT_EQ(errors(log).size(), 1U);
		// The part in brackets is left out of the comparison, so the test does not depend on how
		// the parser words its complaint.
		EXPECT_TRUE(errors(log)[0].starts_with(path + ": the file is not valid JSON (")) << errors(log)[0];
		EXPECT_TRUE(errors(log)[0].ends_with("); the level is skipped")) << errors(log)[0];
	}
	engine::LogCapture log;
	EXPECT_EQ(LevelDataLoader::LoadLevel(_dir / "Missing.json"), nullptr);
	EXPECT_EQ(
		errors(log), std::vector<std::string>{(_dir / "Missing.json").string() + ": the file is missing; the level is skipped"});
}

TEST_F(LevelDataLoaderFiles, BadLevelsKeepTheirSlotsAndPlayTheNearestGoodLevelBeforeThem)
{
	Write("A.json", GoodLevel);
	// A null value is reported as a missing field, not as one of the wrong type.
	Write("B.json", Broken(R"("IsHiding": true)", R"("IsHiding": null)"));
	Write("C.json", Broken(R"("IsHardLevel": true)", R"("IsHardLevel": false)"));
	// Slot by slot: 0 is good, 1 is a bad file, 2 is a name with a path in it, 3 is not a text, 4
	// has no file and 5 is good.
	Write(LevelDataLoader::LevelListFile, R"({"_initLevels": ["A", "B", "../A", 5, "Gone", "C"], "_loopLevels": ["C"]})");
	engine::LogCapture log;
	const auto list = LevelDataLoader::LoadLevelList(_dir);
	// Every name keeps its slot, so the levels after a bad one keep their indices.
	ASSERT_EQ(list->InitLevels().size(), 6U);
	EXPECT_EQ(list->InitLevels()[0]->name, "A");
	EXPECT_EQ(list->InitLevels()[5]->name, "C");
	EXPECT_EQ(list->GetLevel(5)->name, "C");
	ASSERT_EQ(list->LoopLevels().size(), 1U);
	EXPECT_TRUE(log.Contains(
		engine::LogLevel::Error, "B.json: the field \"_animalsSpawnData[0].IsHiding\" is missing; the level is skipped"));
	// A name that would reach outside the levels folder is refused, not opened.
	EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
		"LevelDataList.json: the field \"_initLevels[2]\" is \"../A\", which names no level file beside the list; the level is skipped"));
	EXPECT_TRUE(log.Contains(
		engine::LogLevel::Error, "LevelDataList.json: the field \"_initLevels[3]\" is not a text; the level is skipped"));
	EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Gone.json: the file is missing; the level is skipped"));

	// Playing a bad slot plays the nearest good level before it and says so again.
	for (const int slot : {1, 2, 3, 4}) {
		// A capture for each slot, so the message must come from this GetLevel call and not from
		// loading the list.
		engine::LogCapture play;
		const auto level = list->GetLevel(slot);
		ASSERT_NE(level, nullptr);
		// Slot 4 goes back past 3, 2 and 1 to slot 0. The good level in slot 5 is nearer but comes
		// later, so it is not chosen.
		EXPECT_EQ(level->name, "A") << "slot " << slot;
		EXPECT_TRUE(play.Contains(engine::LogLevel::Error, "plays the nearest good level before it")) << "slot " << slot;
		// The reason found while loading is kept with the slot. It is given again here with a
		// different ending, which says what is played instead of "the level is skipped".
		if (slot == 2) {
			EXPECT_TRUE(play.Contains(engine::LogLevel::Error,
				"LevelDataList.json: the field \"_initLevels[2]\" is \"../A\", which names "
				"no level file beside the list; level index 2 plays the nearest good level before it"));
		}
	}
}

TEST_F(LevelDataLoaderFiles, TheBalanceFollowsTheSeatsOfEachBusTemplateAndEveryIdentityNeedsATemplate)
{
	Write("Good.json", GoodLevel);
	// The good level brings three cows for one cow bus: right for three seats, wrong for four.
	const auto seats = [](int count) {
		// Gives every bus the same number of seats, whichever identity is asked about.
		return LevelDataLoader::SeatCounter([count](const Kestrane::GameLogic::PlaceIdentifier&) { return count; });
	};
	EXPECT_NE(LevelDataLoader::LoadLevel(_dir / "Good.json", seats(3)), nullptr);
	{
		engine::LogCapture log;
		// One seat too many is refused just like one too few: the seats must match the animals
		// exactly.
		EXPECT_EQ(LevelDataLoader::LoadLevel(_dir / "Good.json", seats(4)), nullptr);
		EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Good.json: the field \"_busSpawnData\" seats 4 Cow_First"));
	}
	// A table without a cow bus row refuses the level, naming the identity.
	const Kestrane::Data::IdentifiersGOPath noCowBus(LevelDataLoader::DefaultIdentifiers()->animalsIdentifiers(), {});
	engine::LogCapture log;
	// Three seats are right for this level, so the missing row is the only reason left to refuse
	// it.
	EXPECT_EQ(LevelDataLoader::LoadLevel(_dir / "Good.json", seats(3), &noCowBus), nullptr);
	EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
		"Good.json: the field \"_busSpawnData[0].PlaceIdentifier\" names Cow_First, which has no row in _busesIdentifiers"));
}

TEST_F(LevelDataLoaderFiles, WithNoReadableLevelTheBuiltInLevelIsPlayed)
{
	struct Case {
		const char* name;
		const char* list;
	};
	// A null list means that no file is written at all. In the last case the list can be read, but
	// its one level has no file.
	const Case cases[] = {{"no list file", nullptr}, {"list not JSON", "]["}, {"lists missing", R"({"levels": ["A"]})"},
		{"every level bad", R"({"_initLevels": ["Nope"], "_loopLevels": []})"}};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.name);
		// Clears the list of the case before. When there is no such file, as in the first case,
		// the call just returns false.
		fs::remove(_dir / LevelDataLoader::LevelListFile);
		if (c.list != nullptr)
			Write(LevelDataLoader::LevelListFile, c.list);
		engine::LogCapture log;
		const auto list = LevelDataLoader::LoadLevelList(_dir);
		// Index 4 rather than 0, so the built-in level must also serve positions further on.
		const auto level = list->GetLevel(4);
		ASSERT_NE(level, nullptr);
		EXPECT_EQ(level->name, "BuiltInLevel");
		// An empty result means that no identity has too many or too few seats, so the fallback
		// keeps the rule that files are held to.
		EXPECT_EQ(LevelDataLoader::FindSeatMismatch(*level), std::nullopt);
		EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no level could be read; the built-in level is used"));
	}
}

TEST_F(LevelDataLoaderFiles, LookupTablesSkipBadRowsAndKeepDefaultsForBadFields)
{
	// Of the three rows the second has an unknown texture and the third an empty reference, so one
	// survives. The bus table is absent altogether, which is handled differently from a bad row.
	Write(LevelDataLoader::IdentifiersFile, R"({
  "_animalsIdentifiers": [
    {"PlaceIdentifier": {"TextureIdentifier": "First", "TypeIdentifier": "Cow"}, "assetReference": "Animals/Cow_First"},
    {"PlaceIdentifier": {"TextureIdentifier": "Tenth", "TypeIdentifier": "Pig"}, "assetReference": "Animals/Pig_First"},
    {"PlaceIdentifier": {"TextureIdentifier": "First", "TypeIdentifier": "Lamb"}, "assetReference": ""}
  ]
})");
	// One good field, one of the wrong type and one absent. Each is settled on its own, so "Crate"
	// is kept although its neighbours fall back to their defaults.
	Write(LevelDataLoader::DesignElementsFile, R"({"BoxAssetReference": "Crate", "LittleHouseAssetReference": 4})");
	engine::LogCapture log;
	const auto assets = LevelDataLoader::Load(_dir);
	EXPECT_EQ(assets.identifiers->animalsIdentifiers().size(), 1U);
	EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
		"IdentifiersGOPath.json: the field \"_animalsIdentifiers[1].PlaceIdentifier.TextureIdentifier\" is \"Tenth\", which is none of "
		"First, Second, Third; the row is skipped"));
	EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
		"IdentifiersGOPath.json: the field \"_animalsIdentifiers[2].assetReference\" is empty; the row is skipped"));
	// A missing bus table falls back to the templates named after each identity.
	EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
		"IdentifiersGOPath.json: the field \"_busesIdentifiers\" is missing; the built-in templates are used"));
	// Horse_Third stands nowhere in the written file, so this answer must come from the built-in
	// rows.
	EXPECT_EQ(assets.identifiers->GetBusGOPath({GameLogic::TextureIdentifier::Third, GameLogic::TypeIdentifier::Horse}),
		engine::AssetReference{"Buses/Horse_Third"});
	EXPECT_EQ(assets.designElements->BoxAssetReference.key, "Crate");
	EXPECT_EQ(assets.designElements->LittleHouseAssetReference.key, "LittleHouse");
	EXPECT_EQ(assets.designElements->ConveyerAssetReference.key, "Conveyor");
	EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
		"DesignElementReferences.json: the field \"LittleHouseAssetReference\" is not a text; its default is used"));
	EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
		"DesignElementReferences.json: the field \"ConveyerAssetReference\" is missing; its default is used"));
}

TEST(LevelDataLoaderShipped, EveryShippedLevelLoadsAndItsBusesSeatItsAnimalsExactly)
{
	// Reads the real assets instead of a scratch folder, so a change to a shipped level can fail
	// this test without any change in code.
	const fs::path dir = fs::path(FARM_ASSETS_DIR) / "levels";
	engine::LogCapture log;
	const LevelAssets assets = LevelDataLoader::Load(dir);
	EXPECT_EQ(log.Count(engine::LogLevel::Error), 0) << (log.Entries().empty() ? "" : log.Entries()[0].message);
	// The first box, barn and belt levels stand at list positions 5, 10 and 15.
	ASSERT_GE(assets.levels->InitLevels().size(), 30U);
	EXPECT_GE(assets.levels->LoopLevels().size(), 8U);
	const auto& init = assets.levels->InitLevels();
	// Positions count from 1 and indices from 0, so position 5 is init[4]. The size check above
	// has to stop the test on failure, or these indices could run past the end.
	EXPECT_TRUE(std::any_of(init[4]->AnimalSpawnData().begin(), init[4]->AnimalSpawnData().end(),
		[](const AnimalSpawnData& animal) { return animal.IsHiding; }));
	EXPECT_FALSE(init[9]->LittleHouseSpawnData().empty());
	EXPECT_FALSE(init[14]->ConveyerSpawnData().empty());
	for (const auto& levels : {assets.levels->InitLevels(), assets.levels->LoopLevels()})
		for (const auto& level : levels) {
			SCOPED_TRACE(level->name);
			// Seats minus animals for each identity: one bus with three seats and three animals of
			// its kind leave 0. An identity that no bus carries starts at 0 when first looked up
			// and ends below it, so a missing bus is caught as well as a surplus one.
			std::map<std::string, int> seatsLeft;
			for (const BusSpawnData& bus : level->BusSpawnData()) {
				// Counts the same number of seats for each bus, whatever its template.
				seatsLeft[bus.PlaceIdentifier.ToString()] += LevelDataLoader::BusSeatCount;
				EXPECT_TRUE(assets.identifiers->GetBusGOPath(bus.PlaceIdentifier).has_value());
			}
			for (const AnimalSpawnData& animal : level->AnimalSpawnData()) {
				// Hidden animals are counted like those in the open, since they need a seat as
				// well.
				--seatsLeft[animal.PlaceIdentifier.ToString()];
				EXPECT_TRUE(assets.identifiers->GetAnimalGOPath(animal.PlaceIdentifier).has_value());
			}
			// Barn and belt animals take seats too.
			for (const auto& house : level->LittleHouseSpawnData())
				for (const PlaceIdentifier& identifier : house.PlaceIdentifiers)
					--seatsLeft[identifier.ToString()];
			for (const auto& belt : level->ConveyerSpawnData())
				for (const PlaceIdentifier& identifier : belt.PlaceIdentifiers)
					--seatsLeft[identifier.ToString()];
			// The check waits until all four kinds of record are counted; before that the balance
			// means nothing.
			for (const auto& [identity, left] : seatsLeft)
				EXPECT_EQ(left, 0) << identity;
		}
	// The first five levels grow one after the other.
	int previousAnimals = 0;
	// The growth is strict, so two levels with equal counts fail, and starting from 0 means that
	// the first level needs at least one animal. Only animals placed directly are counted, not
	// those in barns or on belts.
	for (std::size_t i = 0; i < 5; ++i) {
		EXPECT_GT(static_cast<int>(init[i]->AnimalSpawnData().size()), previousAnimals) << init[i]->name;
		previousAnimals = static_cast<int>(init[i]->AnimalSpawnData().size());
	}
}

}
}
