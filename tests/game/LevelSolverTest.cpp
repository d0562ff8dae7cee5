#include "tests/game/LevelSolver.h"

#include "gameplay/Data/LevelDataLoader.h"
#include "content/Templates/BusTemplates.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

// The level checker. By default it checks every level of the shipped list; with FARM_LEVEL_FILE naming one
// level file it checks that file alone, as the only level of a list (scripts/levels/check FILE).
// FARM_LEVELS_DOC=1 rewrites docs/levels.md from the table (scripts/levels/document); otherwise the table's
// levels and verdicts must match the committed file.

namespace {

namespace fs = std::filesystem;
using BootTest::TempDataDir;
using LevelPlay::Rig;
using LevelPlay::Solver;

const char* Env(const char* name)
{
	const char* value = std::getenv(name);
	return value != nullptr && *value != '\0' ? value : nullptr;
}

/// The assets a check plays: the shipped ones, or a copy whose level list holds the designer's file alone.
class CheckedAssets final {
public:
	CheckedAssets()
	{
		const char* file = Env("FARM_LEVEL_FILE");
		if (file == nullptr) {
			dir = FARM_ASSETS_DIR;
			return;
		}
		singleFile = fs::absolute(file);
		dir = _temp.path / "assets";
		fs::create_directories(dir / "levels");
		for (const auto& entry : fs::directory_iterator(FARM_ASSETS_DIR))
			if (entry.path().filename() != "levels")
				fs::create_directory_symlink(entry.path(), dir / entry.path().filename());
		const fs::path shipped = fs::path(FARM_ASSETS_DIR) / "levels";
		for (const char* name : {Kestrane::Data::LevelDataLoader::IdentifiersFile, Kestrane::Data::LevelDataLoader::DesignElementsFile})
			fs::copy_file(shipped / name, dir / "levels" / name);
		const std::string name = singleFile.stem().string();
		fs::copy_file(singleFile, dir / "levels" / (name + ".json"));
		std::ofstream(dir / "levels" / Kestrane::Data::LevelDataLoader::LevelListFile)
			<< nlohmann::json{{"_initLevels", {name}}, {"_loopLevels", {name}}}.dump(2);
	}

	[[nodiscard]] fs::path Levels() const { return dir / "levels"; }
	[[nodiscard]] bool Shipped() const { return singleFile.empty(); }

	fs::path dir;
	fs::path singleFile;

private:
	TempDataDir _temp;
};

/// The names the list file gives, initial levels then loop levels, read without the game's loader.
std::vector<std::string> ListedNames(const fs::path& levels)
{
	std::ifstream file(levels / Kestrane::Data::LevelDataLoader::LevelListFile);
	const auto json = nlohmann::json::parse(file, nullptr, false);
	std::vector<std::string> names;
	for (const char* field : {"_initLevels", "_loopLevels"})
		if (json.is_object() && json.contains(field) && json[field].is_array())
			for (const auto& name : json[field])
				names.push_back(name.is_string() ? name.get<std::string>() : name.dump());
	return names;
}

Kestrane::Data::LevelDataList::Levels Played(const Kestrane::Data::LevelDataList& list)
{
	Kestrane::Data::LevelDataList::Levels levels(list.InitLevels().begin(), list.InitLevels().end());
	levels.insert(levels.end(), list.LoopLevels().begin(), list.LoopLevels().end());
	return levels;
}

Kestrane::Data::LevelAssets LoadAsTheGameDoes(const CheckedAssets& assets)
{
	return Kestrane::Data::LevelDataLoader::Load(assets.Levels(), &Kestrane::Content::BusTemplates::SeatCount);
}

// Levels the design says a player needs a booster for, by file (a side table the game never reads).
std::map<std::string, std::string> BoostersByDesign()
{
	std::ifstream file(fs::path(FARM_SOURCE_DIR) / "scripts" / "levels" / "boosters_by_design.json");
	const auto json = nlohmann::json::parse(file, nullptr, false);
	std::map<std::string, std::string> boosters;
	if (json.is_object())
		for (const auto& [name, booster] : json.items())
			boosters[name] = booster.is_string() ? booster.get<std::string>() : booster.dump();
	return boosters;
}

TEST(ShippedLevels, TheLoaderKeepsEveryLevelOfTheList)
{
	const CheckedAssets assets;
	const auto loaded = LoadAsTheGameDoes(assets);
	const auto listed = ListedNames(assets.Levels());
	const auto levels = Played(*loaded.levels);
	ASSERT_EQ(levels.size(), listed.size()) << "the loader left levels of the list out";
	for (std::size_t i = 0; i < levels.size(); ++i) {
		EXPECT_EQ(levels[i]->name, listed[i]);
		EXPECT_TRUE(levels[i]->brokenReason.empty()) << levels[i]->name << ": " << levels[i]->brokenReason;
	}
	if (assets.Shipped()) {
		EXPECT_GE(loaded.levels->InitLevels().size(), 30U);
		EXPECT_GE(loaded.levels->LoopLevels().size(), 8U);
	}
}

// Start points inside the pen, and no two spawn bodies overlapping (bodies 0.7 m wide, 1 m long).
TEST(ShippedLevels, StartPointsLieInThePenWithoutOverlappingBodies)
{
	const CheckedAssets assets;
	const auto loaded = LoadAsTheGameDoes(assets);
	struct Body {
		float x, z;
		std::array<engine::Vector3, 2> axes;
	};
	auto corners = [](const Body& body) {
		std::array<engine::Vector3, 4> points;
		const engine::Vector3 centre{body.x, 0.0F, body.z};
		const engine::Vector3 side = body.axes[0] * 0.35F;
		const engine::Vector3 ahead = body.axes[1] * 0.5F;
		points = {centre + side + ahead, centre + side - ahead, centre - side + ahead, centre - side - ahead};
		return points;
	};
	auto separated = [&](const Body& a, const Body& b) {
		for (const Body* owner : {&a, &b})
			for (const engine::Vector3& axis : owner->axes) {
				float minA = 1e9F, maxA = -1e9F, minB = 1e9F, maxB = -1e9F;
				for (const auto& p : corners(a))
					minA = std::min(minA, glm::dot(p, axis)), maxA = std::max(maxA, glm::dot(p, axis));
				for (const auto& p : corners(b))
					minB = std::min(minB, glm::dot(p, axis)), maxB = std::max(maxB, glm::dot(p, axis));
				if (maxA <= minB + 1e-3F || maxB <= minA + 1e-3F)
					return true;
			}
		return false;
	};
	for (const auto& level : Played(*loaded.levels)) {
		SCOPED_TRACE(level->name);
		std::vector<Body> bodies;
		for (const auto& animal : level->AnimalSpawnData()) {
			const engine::Vector3 p = animal.Positon;
			EXPECT_TRUE(p.x >= -2.6F - 1e-3F && p.x <= 2.6F + 1e-3F && p.z >= -0.5F - 1e-3F && p.z <= 3.2F + 1e-3F)
				<< "start point " << p.x << ", " << p.z << " outside the pen";
			const engine::Vector3 forward = animal.Quaternion * engine::Vector3{0.0F, 0.0F, 1.0F};
			const engine::Vector3 side = animal.Quaternion * engine::Vector3{1.0F, 0.0F, 0.0F};
			bodies.push_back({p.x, p.z, {glm::normalize(engine::Vector3{side.x, 0, side.z}), glm::normalize(engine::Vector3{forward.x, 0, forward.z})}});
		}
		for (std::size_t i = 0; i < bodies.size(); ++i)
			for (std::size_t j = i + 1; j < bodies.size(); ++j)
				EXPECT_TRUE(separated(bodies[i], bodies[j])) << "animals " << i << " and " << j << " overlap";
	}
}

// The tutorial's hand points at the first animals of level 1 in zone order: a player must be able to tap them.
TEST(ShippedLevels, TheFirstAnimalsOfLevelOneAreFree)
{
	using namespace Kestrane::GameLogic;
	TempDataDir dir;
	Rig game(dir);
	ASSERT_TRUE(game.RunUntilLevel(1));
	game.runtime->RunFor(2.0F);
	auto& scene = *game.runtime->scenes().TryGetSceneContainer();
	const auto zone = scene.Resolve<IPuzzleZone>().AnimalInZone();
	ASSERT_GE(zone.size(), 3U);
	for (std::size_t i = 0; i < 3; ++i)
		EXPECT_TRUE(scene.Resolve<IAnimalIsFreeChecking>().CheckIsAnimalFree(*zone[i]->CollisionHandler()))
			<< zone[i]->gameObject().name() << ", animal " << i << " of the zone, is blocked";
}

// Every level of the list, played through the real level scene by taps a player could make.
#ifdef FARM_SANITIZE_BUILD
// Under the sanitizers the game runs many times slower: every fourth level is searched there, and the plain
// build searches them all and checks the committed table.
constexpr int SearchStride = 4;
#else
constexpr int SearchStride = 1;
#endif

TEST(ShippedLevels, EveryLevelOfTheListCanBeWonByTaps)
{
	const CheckedAssets assets;
	const auto loaded = LoadAsTheGameDoes(assets);
	const auto levels = Played(*loaded.levels);
	const auto boosters = BoostersByDesign();
	TempDataDir dir;
	Kestrane::Content::GameContentOptions content;
	content.assetsDir = assets.dir.string();
	Rig game(dir, content);
	ASSERT_TRUE(game.RunUntilLevel(1));
	Solver solver(game);
	std::ostringstream table;
	table << "| level | file | won | taps | boosters | replays | game seconds | fewest free places | free at start | booster by design |\n"
			 "|---|---|---|---|---|---|---|---|---|---|\n";
	for (int index = 0; index < static_cast<int>(levels.size()); ++index) {
		const auto& level = levels[static_cast<std::size_t>(index)];
		ASSERT_TRUE(level->brokenReason.empty()) << level->name << ": " << level->brokenReason;
		if (index % SearchStride != 0)
			continue;
		const LevelPlay::Verdict verdict = solver.Solve(index);
		const auto design = boosters.find(level->name);
		const std::string booster = design != boosters.end() ? design->second : "none";
		char seconds[32];
		std::snprintf(seconds, sizeof seconds, "%.1f", verdict.seconds);
		table << "| " << index + 1 << " | " << level->name << " | " << (verdict.won ? "yes" : "NO") << " | " << verdict.taps << " | "
			  << verdict.boosters << " | " << verdict.replays << " | " << seconds << " | " << verdict.tightest << " | "
			  << verdict.freeAtStart << " | " << booster << " |\n";
		EXPECT_GT(verdict.freeAtStart, 0) << level->name << ": no animal is free at the start";
		if (design == boosters.end()) {
			EXPECT_TRUE(verdict.won) << "level " << index + 1 << " (" << level->name << ") could not be won without boosters";
		}
		std::cout << "level " << index + 1 << " " << level->name << ": " << (verdict.won ? "won" : "NOT WON") << " in " << verdict.taps
				  << " taps, " << verdict.boosters << " boosters, " << verdict.replays << " replays, " << seconds
				  << " game seconds, fewest free places " << verdict.tightest << "\n";
	}
	std::ofstream(fs::path(FARM_TEST_BINARY_DIR) / "levels.md") << table.str();
	if (!assets.Shipped() || SearchStride != 1)
		return;
	const fs::path doc = fs::path(FARM_SOURCE_DIR) / "docs" / "levels.md";
	const std::string header = "# The levels\n\nWritten by the level checker (tests/game/LevelSolverTest.cpp) with `scripts/levels/document`;\n"
							   "every level of assets/levels/LevelDataList.json, initial levels then loop levels, as the search won it in the\n"
							   "real level scene. Boosters by design come from scripts/levels/boosters_by_design.json.\n"
							   "`scripts/levels/contact-sheet` draws the first frame of every level into one picture.\n\n";
	if (Env("FARM_LEVELS_DOC") != nullptr) {
		std::ofstream(doc) << header << table.str();
		return;
	}
	// The committed table must name the same levels with the same verdicts (counts and seconds may move).
	auto verdicts = [](std::istream& in) {
		std::vector<std::string> rows;
		std::string line;
		while (std::getline(in, line)) {
			if (line.rfind("| ", 0) != 0 || line.rfind("| level", 0) == 0)
				continue;
			std::vector<std::string> cells;
			std::stringstream cellsIn(line);
			std::string cell;
			while (std::getline(cellsIn, cell, '|'))
				cells.push_back(cell);
			if (cells.size() >= 11)
				rows.push_back(cells[1] + "|" + cells[2] + "|" + cells[3] + "|" + cells[5] + "|" + cells[10]);
		}
		return rows;
	};
	std::ifstream committed(doc);
	std::istringstream fresh(table.str());
	EXPECT_EQ(verdicts(committed), verdicts(fresh)) << "docs/levels.md is out of date: run scripts/levels/document";
}

}
