/*
 * Drives a feature unlocker from a level kept in a shared save tree: tests edit the level, load
 * it, then ask for the next feature, the progress or an unlock. The tree stays in the test's
 * hands, so an unlock can be read from it without saving first.
 */
#include "framework/FeatureMechanic/GameDesignFeaturesUnlocker.h"
#include "framework/Infrastracture/LevelIndexChanger.h"
#include "framework/Infrastracture/Services/Saving/PersistancePlayerDataService.h"
#include "framework/Infrastracture/Services/Saving/SaveData.h"
#include "framework/Infrastracture/Services/Saving/SaveLoadService.h"

#include "engine/GameObject.h"
#include "engine/Runtime.h"

#include <gtest/gtest.h>

namespace {

using namespace Kestrane::Infastructure;

class FeatureUnlockerTest : public ::testing::Test {
protected:
	FeatureUnlockerTest()
	{
		saves.Constrcut(holder, runtime.preferences(), runtime.clock());
		levels.Construct(saves);
		unlocker = &runtime.CreateGameObject("Unlocker").AddComponent<GameDesignFeaturesUnlocker>();
		unlocker->gameDesignFeaturesCollection = std::make_shared<GameDesignFeaturesCollection>();
		unlocker->Constructor(levels, saves);
		tree = std::make_shared<Services::SaveData>();
		tree->UnlockedFeatures = std::make_shared<std::vector<std::string>>();
		holder.SetSaveData(tree);
	}
	void AtLevel(int level)
	{
		tree->Level = level;
		saves.Load();
	}

	engine::Runtime runtime;
	Services::PersistancePlayerDataService holder;
	Services::SaveLoadService saves;
	LevelIndexChanger levels;
	GameDesignFeaturesUnlocker* unlocker = nullptr;
	std::shared_ptr<Services::SaveData> tree;
};

TEST_F(FeatureUnlockerTest, ProgressTable)
{
	struct Case {
		int level;
		std::optional<GameDesignFeature> next;
		float done;
		float total;
		float percent;
	};
	// Progress counts from the previous feature's level. Box is still next at level 4, with 4 of 4
	// done; at level 5 Barn is 5 - 4 = 1 step into its 5, which gives 0.2. At 15 there is no next
	// feature, yet progress is still reported.
	const Case cases[] = {
		{0, GameDesignFeature::Box, 0, 4, 0.0F},
		{3, GameDesignFeature::Box, 3, 4, 0.75F},
		{4, GameDesignFeature::Box, 4, 4, 1.0F},
		{5, GameDesignFeature::Barn, 1, 5, 0.2F},
		{9, GameDesignFeature::Barn, 5, 5, 1.0F},
		{15, std::nullopt, 1, 35, 1.0F / 35.0F},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.level);
		AtLevel(c.level);
		const auto next = unlocker->GetNextFeature();
		EXPECT_EQ(next ? std::optional(next->id) : std::nullopt, c.next);
		EXPECT_EQ(unlocker->GetProgress(), std::make_pair(c.done, c.total));
		EXPECT_FLOAT_EQ(unlocker->GetProgressPercent(), c.percent);
	}
}

TEST_F(FeatureUnlockerTest, UnlocksOnceIntoTheLiveTree)
{
	AtLevel(4);
	EXPECT_TRUE(unlocker->TryUnlock());
	EXPECT_FALSE(unlocker->TryUnlock());
	EXPECT_EQ(*tree->UnlockedFeatures, std::vector<std::string>{"Box"});
	// Level 6 lies between Box at 4 and Barn at 9, so nothing new is due and the list keeps its
	// one entry.
	AtLevel(6);
	EXPECT_FALSE(unlocker->TryUnlock());
	EXPECT_EQ(tree->UnlockedFeatures->size(), 1U);
}

TEST_F(FeatureUnlockerTest, DestroyedUnlockerLeavesTheSaveLists)
{
	EXPECT_EQ(saves.writerCount(), 2U);
	runtime.Destroy(unlocker->gameObject());
	// The frame lets the destruction take effect. The unlocker must be off the writer list by
	// then, because the Save below calls the writers that remain.
	runtime.Frame(0.016F);
	EXPECT_EQ(saves.writerCount(), 1U);
	saves.Save();
}

}
