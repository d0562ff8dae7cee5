// A quest popup that is still loading when the lobby goes away, through the real boot.
#include "tests/game/BootTestRig.h"

#include "framework/Data/Quest/QuestData.h"
#include "framework/Popup/PopupService.h"
#include "interface/UILogic/Popup/QuestPopup.h"
#include "interface/UILogic/Popup/QuestTask.h"

#include "engine/Catalogue.h"
#include "engine/DiContainer.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"

#include <gtest/gtest.h>

namespace {

using BootTest::Launch;
using BootTest::TempDataDir;
using Kestrane::GameLogic::QuestPopup;

// A failed ASSERT here leaves only this helper, so the calling test carries on to its own checks.
void TapQuests(engine::Runtime& runtime)
{
	engine::GameObject* questButton = runtime.TryFind("QuestButton");
	ASSERT_NE(questButton, nullptr);
	questButton->GetComponent<engine::Button>().OnPointerClick();
}

// Asks for the popup in one lobby, replaces that lobby while the load is under way, then checks
// both that the late popup is gone and that the new lobby can open its own.
TEST(LobbyQuestSceneChange, AQuestPopupStillLoadingWhenTheLobbyReloadsEndsQuietly)
{
	TempDataDir dir;
	dir.StoreProgress(R"({"EconomyData":{"Coins":0,"Stars":3},"QuestSaveData":{"CompletedQuests":{"lobby.1.1":0}},)"
					  R"("IsFirstLoad":false,"IsAcceptedGDPR":true})");
	Launch game(dir);
	engine::Runtime& runtime = *game.runtime;
	ASSERT_GE(game.RunUntilScene("LobbyScene"), 0.0);
	runtime.RunFor(4.0F);

	// The popup's template takes 30 frames to arrive; the lobby is rebuilt long before that.
	runtime.catalogue().SetLatencyFrames(30);
	// The latency is set before the tap so that this request gets it. One frame later most of the
	// 30 are still to come, and the reload falls inside the wait.
	TapQuests(runtime);
	runtime.Frame(1.0F / 60.0F);
	ASSERT_TRUE(runtime.scenes().LoadNow("LobbyScene"));
	// Two seconds are far more than 30 frames at 60 a second, so the late popup has had its chance
	// to arrive before the checks look for it.
	runtime.RunFor(2.0F);

	EXPECT_EQ(runtime.scenes().activeSceneName(), "LobbyScene");
	EXPECT_EQ(runtime.TryFindObjectOfType<QuestPopup>(), nullptr)
		<< "a popup asked for by the old lobby is closed again: nobody is left to fill it";
	// The service sits in the project container and outlives the lobby, so a popup it failed to
	// let go would still be counted here.
	auto& popups = runtime.projectContainer().Resolve<Kestrane::Infastructure::PopupService>();
	EXPECT_EQ(popups.GetOpenPopupsCount(), 0);

	// The new lobby opens the popup as usual.
	runtime.catalogue().SetLatencyFrames(1);
	// The button is looked up by name again, which finds the one in the rebuilt lobby.
	TapQuests(runtime);
	ASSERT_TRUE(runtime.RunUntil([&] { return runtime.TryFindObjectOfType<QuestPopup>() != nullptr; }, 120));
	runtime.Frame(1.0F / 60.0F);
	QuestPopup* popup = runtime.TryFindObjectOfType<QuestPopup>();
	ASSERT_FALSE(popup->QuestTasks().empty());
	ASSERT_NE(popup->QuestTasks().at(0)->QuestData(), nullptr) << "the new lobby's facade filled it";
}

}
