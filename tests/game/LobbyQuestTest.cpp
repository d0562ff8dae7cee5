#include "tests/game/BootTestRig.h"

#include "framework/Data/Quest/QuestGroupData.h"
#include "framework/Economy/ICurrency.h"
#include "framework/Popup/ButtonWraper.h"
#include "interface/Lobby/LobbyElementsOpener.h"
#include "interface/UILogic/Popup/QuestPopup.h"
#include "interface/UILogic/Popup/QuestTask.h"

#include "engine/DiContainer.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"

#include <gtest/gtest.h>

namespace {

using BootTest::Launch;
using BootTest::TempDataDir;
using Kestrane::GameLogic::LobbyElementsOpener;
using Kestrane::GameLogic::QuestPopup;

TEST(LobbyQuest, BuyingTheFirstQuestSpendsItsPriceBuildsItsPieceAndIsSaved)
{
	TempDataDir dir;
	dir.StoreProgress(R"({"EconomyData":{"Coins":0,"Stars":3},"QuestSaveData":{"CompletedQuests":{"lobby.1.1":0}},)"
					  R"("IsFirstLoad":false,"IsAcceptedGDPR":true})");
	Launch game(dir);
	engine::Runtime& runtime = *game.runtime;
	ASSERT_GE(game.RunUntilScene("LobbyScene"), 0.0);
	runtime.RunFor(4.0F);

	auto* opener = runtime.TryFindObjectOfType<LobbyElementsOpener>(true);
	ASSERT_NE(opener, nullptr);
	EXPECT_TRUE(opener->Element(0)->IsShown()) << "the saved completion stands";
	EXPECT_FALSE(opener->Element(1)->IsShown());

	auto& stars = runtime.projectContainer().Resolve<Kestrane::Infastructure::IStarCurrency>();
	ASSERT_EQ(stars.Count(), 3);
	engine::GameObject* questButton = runtime.TryFind("QuestButton");
	ASSERT_NE(questButton, nullptr);
	questButton->GetComponent<engine::Button>().OnPointerClick();
	ASSERT_TRUE(runtime.RunUntil([&] { return runtime.TryFindObjectOfType<QuestPopup>() != nullptr; }, 120));
	QuestPopup* popup = runtime.TryFindObjectOfType<QuestPopup>();
	runtime.Frame(1.0F / 60.0F);

	Kestrane::GameLogic::QuestTask* row = popup->QuestTasks().at(0);
	ASSERT_NE(row->QuestData(), nullptr);
	const std::string id = row->QuestData()->id;
	const int price = row->QuestData()->price;
	EXPECT_EQ(id, "lobby.1.2");
	row->yesGreenButton()->gameObject().GetComponent<engine::Button>().OnPointerClick();
	EXPECT_EQ(stars.Count(), 3 - price);

	runtime.RunFor(4.0F);
	EXPECT_EQ(runtime.TryFindObjectOfType<QuestPopup>(), nullptr) << "the popup closes after the star flight";
	EXPECT_TRUE(opener->Element(1)->IsShown());

	runtime.Quit();
	runtime.Frame(1.0F / 60.0F);
	const auto stored = game.StoredProgress();
	EXPECT_EQ(stored["QuestSaveData"]["CompletedQuests"][id], 1);
	EXPECT_EQ(stored["EconomyData"]["Stars"], 3 - price);
}

}
