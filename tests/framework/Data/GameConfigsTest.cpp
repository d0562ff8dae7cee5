#include "framework/Data/BoosterDataGroup.h"
#include "framework/Data/EconomyConfig.h"
#include "framework/Data/GameConfigs.h"
#include "framework/Data/Quest/QuestGroupData.h"
#include "framework/FeatureMechanic/GameDesignFeaturesCollection.h"
#include "framework/Infrastracture/LoadingCurtainDisplayData.h"

#include "engine/Log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <set>

namespace {

using Kestrane::Data::GameConfigs;

class GameConfigsTest : public ::testing::Test {
protected:
	GameConfigsTest()
	{
		std::random_device seed;
		dir = std::filesystem::temp_directory_path() / ("farm-config-" + std::to_string(seed()));
		std::filesystem::create_directories(dir);
	}
	~GameConfigsTest() override { std::filesystem::remove_all(dir); }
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
	EXPECT_LT(configs.economy->MoneyForWin, configs.economy->ReviveCost);
	EXPECT_EQ(configs.boosters->size(), 3U);
	std::set<int> stages;
	for (const auto& quest : configs.quests->records()) {
		ASSERT_TRUE(quest->Stage().has_value()) << quest->id;
		ASSERT_TRUE(quest->Number().has_value()) << quest->id;
		stages.insert(*quest->Stage());
	}
	EXPECT_GE(stages.size(), 3U);
	EXPECT_EQ(configs.features->GetFeatureFor(5), Kestrane::Infastructure::GameDesignFeature::Box);
	EXPECT_FALSE(configs.curtain->Icons().empty());
	EXPECT_FALSE(configs.curtain->Text().empty());
}

TEST_F(GameConfigsTest, BadFilesAndFieldsAreNamedAndDefaultsUsed)
{
	Write(GameConfigs::EconomyFile, R"({"StartHearts": 7, "TimeToGetHeart": "soon", "MoneyForWin": 10, "MoneyForWinAds": 20, "ReviveCost": 30, "id": "Economy"})");
	Write(GameConfigs::BoostersFile, "not json");
	Write(GameConfigs::FeaturesFile, R"({"list": [{"id": "Tractor", "level": 3}]})");
	const auto configs = GameConfigs::Load(dir);
	EXPECT_EQ(configs.economy->StartHearts, 7);
	EXPECT_EQ(configs.economy->TimeToGetHeart, 1800);
	EXPECT_EQ(configs.economy->RefillCost, 100);
	EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "EconomyConfig.json: the field \"TimeToGetHeart\""));
	EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "EconomyConfig.json: the field \"RefillCost\""));
	EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "BoosterDataGroup.json"));
	EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "GameDesignFeaturesCollection.json: the field \"list[0]\""));
	EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "QuestGroupData.json"));
	EXPECT_EQ(configs.boosters->size(), 3U);
	EXPECT_EQ(configs.features->GetFeatureFor(10), Kestrane::Infastructure::GameDesignFeature::Barn);
}

TEST_F(GameConfigsTest, UnusableHeartValuesAreRefused)
{
	Write(GameConfigs::EconomyFile, R"({"StartHearts": 0, "TimeToGetHeart": -5, "MoneyForWin": 1, "MoneyForWinAds": 2, "ReviveCost": 3, "RefillCost": 4, "id": "E"})");
	const auto configs = GameConfigs::Load(dir);
	EXPECT_EQ(configs.economy->StartHearts, 5);
	EXPECT_EQ(configs.economy->TimeToGetHeart, 1800);
	EXPECT_EQ(configs.economy->RefillCost, 4);
}

}
