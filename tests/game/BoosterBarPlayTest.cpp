#include "tests/game/BoosterLevelKit.h"

#include "interface/UILogic/Boosters/BoosterButton.h"
#include "interface/UILogic/Popup/OpenBoosterPopup.h"
#include "gameplay/Animal/MovementLogic/AnimalMovementInPuzzleZone.h"

#include "engine/PreferenceStore.h"
#include "engine/ui/Button.h"

#include <gtest/gtest.h>

namespace {

using namespace Kestrane::GameLogic;
using BoosterPlay::BackRowPigs;
using BoosterPlay::Kind;
using BootTest::TempDataDir;
using LevelPlay::Rig;

// A finger on a booster button's active face.
void PressBooster(engine::Runtime& runtime, const std::string& button)
{
	for (BoosterButton* slot : runtime.FindObjectsOfType<BoosterButton>(true))
		if (slot->gameObject().name() == button) {
			slot->transform().TryFind("Button")->gameObject().GetComponent<engine::Button>().OnPointerClick();
			return;
		}
	ADD_FAILURE() << "no booster button " << button;
}

OpenBoosterPopup* Announcement(engine::Runtime& runtime)
{
	for (OpenBoosterPopup* popup : runtime.FindObjectsOfType<OpenBoosterPopup>())
		if (popup->gameObject().activeInHierarchy())
			return popup;
	return nullptr;
}

nlohmann::json Stored(engine::Runtime& runtime)
{
	return nlohmann::json::parse(runtime.preferences().GetString("Progress"), nullptr, false);
}

// The fourth level (index 3, where every booster is open) replaced by the pigs and cows, started at once.
struct FourthLevel {
	TempDataDir dir;
	Kestrane::Content::GameContentOptions content;

	FourthLevel()
	{
		content.assetsDir = BoosterPlay::AssetsWithLevel(dir, 4, BoosterPlay::PigsAndCowsLevel()).string();
		dir.StoreProgress(R"({"IsFirstLoad": true, "Level": 3})");
	}
};

TEST(BoosterBarPlay, EveryBoosterFromTheBarHelpsWinTheLevelAndTheStockAndAnnouncementAreStored)
{
	FourthLevel level;
	Rig game(level.dir, level.content);
	ASSERT_TRUE(game.RunUntilLevel(9));
	// The saucer opens at this level: it is announced over the level, once.
	ASSERT_TRUE(game.runtime->RunUntil([&] { return Announcement(*game.runtime) != nullptr; }, 60 * 5));
	game.runtime->RunFor(3.0F);
	OpenBoosterPopup* announcement = Announcement(*game.runtime);
	ASSERT_NE(announcement, nullptr);
	engine::Transform* ok = announcement->transform().TryFind("Panel/OkButton");
	ASSERT_NE(ok, nullptr);
	ok->gameObject().GetComponent<engine::Button>().OnPointerClick();
	game.runtime->RunFor(0.5F);
	ASSERT_EQ(Announcement(*game.runtime), nullptr);

	BoosterPlay::Level scene(game);
	const auto pigs = BackRowPigs(game);
	std::vector<AnimalFacade*> cows;
	std::vector<AnimalFacade*> others;
	for (AnimalFacade* animal : game.Animals())
		if (Kind(*animal) == "Cow_First")
			cows.push_back(animal);
		else if (std::find(pigs.begin(), pigs.end(), animal) == pigs.end())
			others.push_back(animal);
	ASSERT_EQ(cows.size(), 3U);

	// Step back: a pig that sat down goes home.
	ASSERT_TRUE(game.Tap(pigs[0]->gameObject().name()));
	ASSERT_TRUE(game.runtime->RunUntil([&] { return scene.Placer().GetPlacesWithAnimals().size() == 1U; }, 60 * 10));
	PressBooster(*game.runtime, "ReturnBoosterButton");
	EXPECT_TRUE(pigs[0]->MovementInPuzzleZone()->IsOnInitPosition());
	EXPECT_TRUE(scene.Placer().GetPlacesWithAnimals().empty());

	// Extra place: a sixth open place, which the six pigs will need while the cows board.
	const int open = scene.Placer().OpenPlacesCount();
	PressBooster(*game.runtime, "OpenSpaceBoosterButton");
	EXPECT_EQ(scene.Placer().OpenPlacesCount(), open + 1);

	// The saucer carries a cow to a place, from where the cow bus takes it.
	PressBooster(*game.runtime, "UFOBoosterButton");
	ASSERT_TRUE(cows[0]->ClickHandler()->isUFOMode());
	ASSERT_TRUE(game.Tap(cows[0]->gameObject().name()));
	ASSERT_TRUE(game.runtime->RunUntil([&] { return !scene.Saucer().IsBusy(); }, 60 * 20));

	// The rest one by one, each when a place is free for it.
	std::vector<AnimalFacade*> rest{cows[1], cows[2]};
	rest.insert(rest.end(), others.begin(), others.end());
	rest.insert(rest.end(), pigs.begin(), pigs.end());
	for (AnimalFacade* animal : rest) {
		ASSERT_TRUE(game.runtime->RunUntil([&] { return scene.Placer().GetFreePlace() != nullptr; }, 60 * 30));
		ASSERT_TRUE(game.Tap(animal->gameObject().name()));
		game.runtime->RunFor(0.3F);
	}
	ASSERT_TRUE(game.RunUntilState(LevelState::Win, 60.0F));
	EXPECT_TRUE(game.log.Contains(engine::LogLevel::Info, "Used Booster: 0"));
	EXPECT_TRUE(game.log.Contains(engine::LogLevel::Info, "Used Booster: 1"));
	EXPECT_TRUE(game.log.Contains(engine::LogLevel::Info, "Used Booster: 2"));

	// The next save point (here the quit) stores the spent stock and the announcement.
	game.runtime->Quit();
	game.runtime->Frame(1.0F / 60.0F);
	const nlohmann::json stored = Stored(*game.runtime);
	ASSERT_TRUE(stored.is_object());
	EXPECT_EQ(stored["BoosterData"], nlohmann::json::parse(R"([{"Count":0},{"Count":0},{"Count":0}])"));
	EXPECT_EQ(stored["NotifiedAboutBoosters"], nlohmann::json::parse("[2]"));
}

TEST(BoosterBarPlay, AnAnnouncedBoosterIsNotAnnouncedAgainAfterARestart)
{
	FourthLevel level;
	{
		Rig game(level.dir, level.content);
		ASSERT_TRUE(game.RunUntilLevel(9));
		ASSERT_TRUE(game.runtime->RunUntil([&] { return Announcement(*game.runtime) != nullptr; }, 60 * 5));
		game.runtime->Quit();
		game.runtime->Frame(1.0F / 60.0F);
	}
	// Started again straight into the same level.
	nlohmann::json progress = level.dir.ReadPreferences();
	nlohmann::json tree = nlohmann::json::parse(progress["Progress"].get<std::string>());
	EXPECT_EQ(tree["NotifiedAboutBoosters"], nlohmann::json::parse("[2]"));
	tree["IsFirstLoad"] = true;
	level.dir.StoreProgress(tree.dump());
	Rig again(level.dir, level.content);
	ASSERT_TRUE(again.RunUntilLevel(9));
	again.runtime->RunFor(3.0F);
	EXPECT_EQ(Announcement(*again.runtime), nullptr);
}

}
