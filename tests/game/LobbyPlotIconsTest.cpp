/*
 * Starts a lobby with one quest completed and checks the picture card on each plot, then buys the
 * next quest and checks that its card goes. Plots, quest records and icons share one index, which
 * is what ties a card to its quest and its position. The purchase goes through the quest popup,
 * whose first row holds the first quest not yet completed.
 */
#include "tests/game/BootTestRig.h"

#include "content/Scenes/LobbyWorld.h"
#include "framework/Data/Quest/QuestGroupData.h"
#include "framework/Popup/ButtonWraper.h"
#include "interface/Lobby/LobbyElementsOpener.h"
#include "interface/UILogic/Popup/QuestPopup.h"
#include "interface/UILogic/Popup/QuestTask.h"

#include "engine/DiContainer.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using BootTest::Launch;
using BootTest::TempDataDir;
using Kestrane::GameLogic::QuestPopup;

// Index 1 looks for "PlotIcon1" under the icon layer. The result is null when either the layer or
// the icon is missing.
engine::GameObject* Icon(engine::Runtime& runtime, int index)
{
	engine::GameObject* layer = runtime.TryFind("PlotQuestIcons");
	engine::Transform* icon = layer != nullptr ? layer->transform().TryFind("PlotIcon" + std::to_string(index)) : nullptr;
	return icon != nullptr ? &icon->gameObject() : nullptr;
}

// Each plot not yet built carries its quest's picture on a card planted on it; a built plot carries none, and
// buying a quest takes its card away as its piece goes up.
TEST(LobbyPlotIcons, EveryPlotStillToBuildShowsItsQuestsPictureOnItsPlotAndABoughtOneLosesIt)
{
	TempDataDir dir;
	// The completed quest makes plot 0 the built one, and the stars are there to pay for the next.
	// Both tutorials are marked as shown.
	dir.StoreProgress(R"({"EconomyData":{"Coins":0,"Stars":3},"QuestSaveData":{"CompletedQuests":{"lobby.1.1":0}},)"
					  R"("TutorialData":{"IsGameTutorialShowed":true,"IsLobbyTutorialShowed":true},)"
					  R"("IsFirstLoad":false,"IsAcceptedGDPR":true})");
	Launch game(dir);
	engine::Runtime& runtime = *game.runtime;
	ASSERT_GE(game.RunUntilScene("LobbyScene"), 0.0);
	runtime.RunFor(4.0F);

	const auto& quests = runtime.projectContainer().Resolve<Kestrane::Data::Quest::QuestGroupData>();
	const int count = static_cast<int>(quests.size());
	// Three plots are needed: 0 is already built, 1 is bought here and 2 has to keep its card.
	ASSERT_GE(count, 3);
	for (int i = 0; i < count; ++i) {
		SCOPED_TRACE("plot " + std::to_string(i));
		engine::GameObject* icon = Icon(runtime, i);
		// A built plot's icon must exist too: it is switched off, not removed.
		ASSERT_NE(icon, nullptr);
		EXPECT_EQ(icon->activeInHierarchy(), i != 0) << "only the built first piece's plot has no card";
		const auto& material = icon->GetComponent<engine::MeshRenderer>().sharedMaterial();
		ASSERT_NE(material, nullptr);
		EXPECT_NE(material->TryGetTexture(engine::Material::AlbedoMap), nullptr) << "the quest's picture is drawn";
		const engine::Vector3 plot = Kestrane::Content::LobbyPlotPosition(i);
		// Only the ground position is compared, so the card's height above its plot may change
		// freely.
		EXPECT_NEAR(icon->transform().position().x, plot.x, 0.01F);
		EXPECT_NEAR(icon->transform().position().z, plot.z, 0.01F);
	}

	runtime.TryFind("QuestButton")->GetComponent<engine::Button>().OnPointerClick();
	ASSERT_TRUE(runtime.RunUntil([&] { return runtime.TryFindObjectOfType<QuestPopup>() != nullptr; }, 120));
	// The popup can be found before its rows are filled; one more frame gives them their quests.
	runtime.Frame(1.0F / 60.0F);
	Kestrane::GameLogic::QuestTask* row = runtime.TryFindObjectOfType<QuestPopup>()->QuestTasks().at(0);
	// Record 0 is completed, so the first row must offer record 1, the quest whose card is checked
	// afterwards.
	ASSERT_EQ(row->QuestData()->id, quests.records()[1]->id);
	row->yesGreenButton()->gameObject().GetComponent<engine::Button>().OnPointerClick();
	// Leaves time for the star flight to end and the piece to go up.
	runtime.RunFor(4.0F);
	EXPECT_FALSE(Icon(runtime, 1)->activeInHierarchy()) << "the bought quest's piece stands where its card was";
	EXPECT_TRUE(Icon(runtime, 2)->activeInHierarchy());
}

}
