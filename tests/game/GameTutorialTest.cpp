#include "tests/game/LevelPlayRig.h"

#include "interface/Tutorial/GameTutorial.h"

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

using namespace Kestrane::GameLogic;
using BootTest::TempDataDir;
using LevelPlay::Rig;

std::string Progress(bool gameTutorialShown)
{
	return std::string(R"({"EconomyData":{"Coins":0,"Stars":0},"TutorialData":{"IsGameTutorialShowed":)") +
		(gameTutorialShown ? "true" : "false") +
		R"(,"IsLobbyTutorialShowed":true},"IsFirstLoad":false,"IsAcceptedGDPR":true,"Level":0})";
}

// A first level of three free pigs side by side, facing the path, and a pig bus.
std::filesystem::path AssetsWithThreePigs(const TempDataDir& dir)
{
	nlohmann::json animals = nlohmann::json::array();
	for (int i = 0; i < 3; ++i)
		animals.push_back({{"PlaceIdentifier", {{"TextureIdentifier", "First"}, {"TypeIdentifier", "Pig"}}},
			{"Positon", {{"x", -1.3F + 1.3F * static_cast<float>(i)}, {"y", 0}, {"z", 2.6F}}},
			{"Quaternion", {{"x", 0}, {"y", 0}, {"z", 0}, {"w", 1}}}, {"IsHiding", false}});
	nlohmann::json level;
	level["IsHardLevel"] = false;
	level["_animalsSpawnData"] = animals;
	level["_busSpawnData"] = nlohmann::json::array(
		{{{"PlaceIdentifier", {{"TextureIdentifier", "First"}, {"TypeIdentifier", "Pig"}}}}});
	level["_littleHouseSpawnData"] = nlohmann::json::array();
	level["_conveyerSpawnData"] = nlohmann::json::array();
	const std::filesystem::path assets = dir.path / "assets";
	std::filesystem::copy(FARM_ASSETS_DIR, assets, std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
	std::ofstream(assets / "levels" / "Level_01.json") << level.dump();
	return assets;
}

struct Level {
	explicit Level(const TempDataDir& dir) : game(dir, Content(dir)) {}

	static Kestrane::Content::GameContentOptions Content(const TempDataDir& dir)
	{
		Kestrane::Content::GameContentOptions content;
		content.assetsDir = AssetsWithThreePigs(dir).string();
		return content;
	}

	/// From the lobby's Play into the level, every animal standing and the screen clear.
	bool Enter()
	{
		engine::Runtime& runtime = *game.runtime;
		if (!runtime.RunUntil([&] { return runtime.scenes().activeSceneName() == "LobbyScene"; }, 60 * 20))
			return false;
		runtime.RunFor(1.0F);
		engine::GameObject* play = runtime.TryFind("PlayButton");
		if (play == nullptr)
			return false;
		play->GetComponent<engine::Button>().OnPointerClick();
		if (!game.RunUntilLevel(3))
			return false;
		// The loading curtain takes the taps until it has faded.
		runtime.RunFor(3.0F);
		return true;
	}

	[[nodiscard]] GameTutorial* Tutorial() const { return game.runtime->TryFindObjectOfType<GameTutorial>(true); }
	[[nodiscard]] bool Shown() const { return Tutorial() != nullptr && Tutorial()->gameObject().activeInHierarchy(); }
	[[nodiscard]] AnimalFacade* Animal(const std::string& name) const
	{
		engine::GameObject* object = game.runtime->TryFind(name);
		return object != nullptr ? object->TryGetComponent<AnimalFacade>() : nullptr;
	}

	/// The hand's fingertip stands where the camera shows this world point.
	void ExpectHandAt(engine::Vector3 world) const
	{
		const engine::Camera* camera = engine::Camera::TryGetMain(*game.runtime);
		ASSERT_NE(camera, nullptr);
		const engine::Vector3 screen = camera->WorldToScreenPoint(world);
		const auto& hand = game.runtime->TryFind("TutorialHand")->GetComponent<engine::RectTransform>();
		EXPECT_NEAR(hand.screenPosition().x, screen.x, 1.0F);
		EXPECT_NEAR(hand.screenPosition().y, screen.y, 1.0F);
	}

	Rig game;
};

TEST(GameTutorial, PointsInZoneOrderAtAnimalsOnTheirStartAndSkipsOneThatLeftIt)
{
	TempDataDir dir;
	dir.StoreProgress(Progress(false));
	Level level(dir);
	ASSERT_TRUE(level.Enter());
	engine::Runtime& runtime = *level.game.runtime;
	AnimalFacade* first = level.Animal("Pig_First0");
	AnimalFacade* second = level.Animal("Pig_First1");
	AnimalFacade* third = level.Animal("Pig_First2");
	ASSERT_TRUE(first != nullptr && second != nullptr && third != nullptr);
	const engine::Vector3 thirdStart = third->transform().position();

	ASSERT_TRUE(level.Shown());
	EXPECT_EQ(level.Tutorial()->last(), first);
	level.ExpectHandAt(first->transform().position());

	// A tap on another animal sends it off its start and leaves the hand where it was.
	ASSERT_TRUE(level.game.Tap("Pig_First1"));
	runtime.RunFor(0.5F);
	EXPECT_EQ(level.Tutorial()->last(), first);
	level.ExpectHandAt(first->transform().position());

	// The pointed one tapped: the next in zone order still on its start is the third, not the walking second.
	ASSERT_TRUE(level.game.Tap("Pig_First0"));
	runtime.Frame(1.0F / 60.0F);
	EXPECT_EQ(level.Tutorial()->last(), third);
	level.ExpectHandAt(thirdStart);

	// The last one tapped: nobody is left on a start point and the tutorial is over.
	ASSERT_TRUE(level.game.Tap("Pig_First2"));
	runtime.Frame(1.0F / 60.0F);
	EXPECT_FALSE(level.Shown());
}

TEST(GameTutorial, ShowsOnceAndTheFlagIsStoredWithTheNextSave)
{
	TempDataDir dir;
	dir.StoreProgress(Progress(false));
	{
		Level level(dir);
		ASSERT_TRUE(level.Enter());
		EXPECT_TRUE(level.Shown());
		// Left at once, nothing tapped: the showing is used up all the same.
		level.game.runtime->Quit();
		level.game.runtime->Frame(1.0F / 60.0F);
		const auto stored = nlohmann::json::parse(level.game.runtime->preferences().GetString("Progress"), nullptr, false);
		EXPECT_EQ(stored["TutorialData"]["IsGameTutorialShowed"], true);
	}
	Level again(dir);
	ASSERT_TRUE(again.Enter());
	EXPECT_FALSE(again.Shown()) << "shown once";
	EXPECT_NE(again.Tutorial(), nullptr);
}

}
