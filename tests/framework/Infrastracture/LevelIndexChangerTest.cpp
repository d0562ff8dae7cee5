/*
 * Loads a level, steps it and saves it again, expecting the returned and the written level to
 * agree and to stay between 0 and INT_MAX.
 */
#include "framework/Infrastracture/LevelIndexChanger.h"
#include "framework/Infrastracture/Services/Saving/SaveData.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

using namespace Kestrane::Infastructure;

TEST(LevelIndexChanger, Table)
{
	struct Case {
		const char* name;
		int start;
		int step;
		int expected;
	};
	const Case cases[] = {
		{"next from 0", 0, 1, 1},
		{"previous from 0 stays 0", 0, -1, 0},
		{"previous from 3", 3, -1, 2},
		{"update -5 from 2", 2, -5, 0},
		{"update +4 from 2", 2, 4, 6},
		{"no wrap at the top", INT_MAX, 1, INT_MAX},
		{"no wrap at the bottom", 0, INT_MIN, 0},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.name);
		LevelIndexChanger changer;
		Services::SaveData tree;
		tree.Level = c.start;
		changer.ReadSaveData(tree);
		int result = 0;
		// Steps of 1 and -1 go through their own methods and the rest through UpdateLevel, so the
		// top limit is checked on SetNextLevel and the INT_MIN step on UpdateLevel.
		if (c.step == 1)
			result = changer.SetNextLevel();
		else if (c.step == -1)
			result = changer.SetPreviousLevel();
		else
			result = changer.UpdateLevel(c.step);
		EXPECT_EQ(result, c.expected);
		changer.WriteSaveData(tree);
		EXPECT_EQ(tree.Level, c.expected);
	}
}

}
