/*
 * Checks how a level index of any size is mapped to a level: the initial levels are given once,
 * then the loop levels repeat. Levels are told apart by generated names such as "init0" and
 * "loop3", and captured logs show which cases are reported.
 */
#include "gameplay/Data/LevelDataList.h"

#include "engine/Log.h"

#include <gtest/gtest.h>

#include <string>

namespace Kestrane::Data {
namespace {

LevelDataList::Levels Named(const std::string& prefix, int count)
{
	LevelDataList::Levels levels;
	for (int i = 0; i < count; ++i) {
		auto level = std::make_shared<LevelData>();
		level->name = prefix + std::to_string(i);
		levels.push_back(level);
	}
	return levels;
}

// A missing level becomes "none", so the comparison fails with a readable text instead of
// following a null pointer.
std::string NameAt(const LevelDataList& list, int index)
{
	const auto level = list.GetLevel(index);
	return level ? level->name : "none";
}

TEST(LevelDataList, GivesInitialLevelsThenRepeatsTheLoopInOrder)
{
	const LevelDataList list(Named("init", 3), Named("loop", 4));
	struct Case {
		int index;
		const char* level;
	};
	// From index 3 on the level is loop (index - 3) mod 4: 10 gives 7 mod 4 = 3, and the largest
	// int gives 2147483644 mod 4 = 0.
	const Case cases[] = {{0, "init0"}, {2, "init2"}, {3, "loop0"}, {6, "loop3"}, {7, "loop0"}, {10, "loop3"},
		{11, "loop0"}, {1000003, "loop0"}, {2147483647, "loop0"}};
	engine::LogCapture log;
	for (const Case& c : cases) {
		SCOPED_TRACE(c.index);
		EXPECT_EQ(NameAt(list, c.index), c.level);
	}
	EXPECT_EQ(log.Count(engine::LogLevel::Error) + log.Count(engine::LogLevel::Warning), 0);
}

TEST(LevelDataList, WithoutInitialLevelsStartsInTheLoop)
{
	const LevelDataList list({}, Named("loop", 2));
	EXPECT_EQ(NameAt(list, 0), "loop0");
	EXPECT_EQ(NameAt(list, 3), "loop1");
}

TEST(LevelDataList, WithoutLoopLevelsRepeatsTheInitialOnesWithAWarning)
{
	const LevelDataList list(Named("init", 3), {});
	engine::LogCapture log;
	EXPECT_EQ(NameAt(list, 2), "init2");
	EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
	// The initial levels wrap by their own count: 3 mod 3 = 0 and 7 mod 3 = 1. Index 2 is still a
	// first showing, so it brings no warning.
	EXPECT_EQ(NameAt(list, 3), "init0");
	EXPECT_EQ(NameAt(list, 7), "init1");
	EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "level index 3 repeats the initial levels"));
}

TEST(LevelDataList, NegativeIndexGivesTheFirstLevelWithAnError)
{
	const LevelDataList list(Named("init", 2), Named("loop", 2));
	engine::LogCapture log;
	EXPECT_EQ(NameAt(list, -1), "init0");
	// The smallest int, written as a subtraction because 2147483648 does not fit an int. Negating
	// such an index would overflow.
	EXPECT_EQ(NameAt(list, -2147483647 - 1), "init0");
	EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Level index -1 is below 0; the first level is given"));
}

TEST(LevelDataList, EmptyListHasNoLevelAndSaysSo)
{
	const LevelDataList list;
	engine::LogCapture log;
	// Even index 0 gives null here, so a caller of GetLevel has to expect it.
	EXPECT_EQ(list.GetLevel(0), nullptr);
	EXPECT_EQ(list.GetLevel(5), nullptr);
	EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "The level list holds no level; level index 5 has none"));
}

}
}
