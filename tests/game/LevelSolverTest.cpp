#include "tests/game/LevelSolver.h"

#include "gameplay/Data/LevelDataLoader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

using BootTest::TempDataDir;
using LevelPlay::Rig;
using LevelPlay::Solver;

// Every level of the shipped list, played through the real level scene by taps a player could make.
TEST(ShippedLevels, EveryLevelOfTheListCanBeWonByTaps)
{
	const auto assets = Kestrane::Data::LevelDataLoader::Load(std::filesystem::path(FARM_ASSETS_DIR) / "levels");
	const auto& initial = assets.levels->InitLevels();
	const auto& loop = assets.levels->LoopLevels();
	const int count = static_cast<int>(initial.size() + loop.size());
	TempDataDir dir;
	Rig game(dir);
	ASSERT_TRUE(game.RunUntilLevel(1));
	Solver solver(game);
	std::ofstream table(std::filesystem::path(FARM_TEST_BINARY_DIR) / "levels.md");
	table << "| level | file | won | taps | replays | game seconds | fewest free places |\n|---|---|---|---|---|---|---|\n";
	for (int index = 0; index < count; ++index) {
		const auto& level = index < static_cast<int>(initial.size()) ? initial[static_cast<std::size_t>(index)]
																	  : loop[static_cast<std::size_t>(index) - initial.size()];
		ASSERT_TRUE(level->brokenReason.empty()) << level->name << ": " << level->brokenReason;
		const LevelPlay::Verdict verdict = solver.Solve(index);
		table << "| " << index + 1 << " | " << level->name << " | " << (verdict.won ? "yes" : "NO") << " | " << verdict.taps
			  << " | " << verdict.replays << " | " << verdict.seconds << " | " << verdict.tightest << " |\n";
		EXPECT_TRUE(verdict.won) << "level " << index + 1 << " (" << level->name << ") could not be won";
		std::cout << "level " << index + 1 << " " << level->name << ": " << (verdict.won ? "won" : "NOT WON") << " in "
				  << verdict.taps << " taps, " << verdict.replays << " replays, " << verdict.seconds << " game seconds, fewest free places "
				  << verdict.tightest << "\n";
	}
}

}
