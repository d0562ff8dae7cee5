/*
 * Tests how finished quests turn into visible lobby pieces, on the way from the quest giver
 * through the completion handler to the opener. Completions already in the save show their pieces
 * at once, while one reported during the visit plays a build clip, with the interface hidden until
 * it ends. The fixture wires the real classes to a fake save, and each test picks the saved
 * completions and calls Build before anything else.
 */
#include "interface/Lobby/LobbyElementsOpener.h"
#include "interface/Lobby/LobbyUIAnimator.h"
#include "interface/Lobby/QuestCompleteHandler.h"
#include "interface/QuestSystem/QuestGiver.h"

#include "content/Popups/FrameworkTemplates.h"
#include "framework/Audio/AudioService.h"
#include "tests/interface/InterfaceTestKit.h"

#include "engine/Log.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/render/MeshLibrary.h"
#include "engine/render/MeshRenderer.h"

#include <gtest/gtest.h>

namespace {

using namespace InterfaceTestKit;
using Kestrane::GameLogic::LobbyElement;
using Kestrane::GameLogic::LobbyElementsOpener;
using Kestrane::GameLogic::LobbyUIAnimator;
using Kestrane::GameLogic::QuestCompleteHandler;
using Kestrane::GameLogic::QuestGiver;

constexpr float BuildSeconds = 0.5F;

class LobbyPiecesTest : public ::testing::Test {
protected:
	// Call it once per test, since the lists of renderers and directors only grow.
	void Build(Services::CompletedQuestDictionary completed)
	{
		group = Group({"a.1.1", "a.1.2", "a.1.3", "a.2.1"});
		// The save is filled before the giver receives it. Each entry pairs a quest id with the
		// index of its piece.
		playerData.tree->QuestSaveData = std::make_shared<Services::QuestSaveData>();
		playerData.tree->QuestSaveData->CompletedQuests = std::make_shared<Services::CompletedQuestDictionary>(completed);
		giver.Constrcut(saveLoad, playerData, *group);

		auto clip = std::make_shared<engine::AnimationClip>("Build", BuildSeconds);
		std::vector<std::unique_ptr<LobbyElement>> elements;
		for (int i = 0; i < 4; ++i) {
			engine::GameObject& piece = runtime.CreateGameObject("Piece" + std::to_string(i));
			renderers.push_back(&piece.AddComponent<engine::MeshRenderer>(engine::MeshLibrary::Box({1, 1, 1}), nullptr));
			directors.push_back(&piece.AddComponent<engine::ClipPlayer>(clip));
			elements.push_back(std::make_unique<LobbyElement>(nullptr, directors.back(), BuildSeconds,
				std::vector<engine::MeshRenderer*>{renderers.back()}));
		}
		// The opener takes over the elements, but the components belong to their game objects, so
		// the raw pointers kept by the fixture stay usable.
		opener = &runtime.CreateGameObject("Opener").AddComponent<LobbyElementsOpener>(std::move(elements));
		opener->Construct(*audio);
		auto controller = std::make_shared<engine::AnimatorController>();
		// The interface starts open, so a false value later shows that a build has closed it.
		controller->AddBool(LobbyUIAnimator::IsOpenName, true).AddState("Idle", clip);
		engine::GameObject& ui = runtime.CreateGameObject("UI");
		hudAnimator = &ui.AddComponent<engine::Animator>(controller);
		auto& lobbyUi = ui.AddComponent<LobbyUIAnimator>(hudAnimator);
		runtime.CreateGameObject("Handler").AddComponent<QuestCompleteHandler>(opener, &lobbyUi).Construct(giver);
		// Saved completions have been opened by the end of this first frame.
		runtime.Frame(1.0F / 60.0F);
	}
	[[nodiscard]] std::vector<bool> Shown() const
	{
		std::vector<bool> shown;
		for (const auto* renderer : renderers)
			shown.push_back(renderer->enabled());
		return shown;
	}

	FakeSaveLoadService saveLoad;
	FakePlayerData playerData;
	std::shared_ptr<QuestGroupData> group;
	QuestGiver giver;
	engine::LogCapture log;
	// Declared after the fakes and the giver, so it is destroyed before them while components may
	// still refer to them; audio below needs it to exist already.
	engine::Runtime runtime;
	Kestrane::Audio::AudioService* audio = &Kestrane::Content::CreateAudioService(runtime);
	std::vector<engine::MeshRenderer*> renderers;
	std::vector<engine::ClipPlayer*> directors;
	LobbyElementsOpener* opener = nullptr;
	engine::Animator* hudAnimator = nullptr;
};

TEST_F(LobbyPiecesTest, SavedCompletionsShowTheirPiecesAtOnceWithoutAnimationOrSound)
{
	Build({{"a.1.1", 0}, {"a.2.1", 3}});
	EXPECT_EQ(Shown(), (std::vector<bool>{true, false, false, true}));
	for (const auto* director : directors)
		EXPECT_FALSE(director->enabled());
	EXPECT_TRUE(log.Contains("Open quest: 0"));
	EXPECT_TRUE(log.Contains("Open quest: 3"));
	EXPECT_EQ(Requests(runtime, "building"), 0);
}

TEST_F(LobbyPiecesTest, AQuestCompletedDuringTheVisitBuildsItsPieceBehindTheHiddenInterface)
{
	Build({});
	EXPECT_EQ(Shown(), (std::vector<bool>{false, false, false, false}));
	int opened = 0;
	opener->OnElementOpened.Add([&] { ++opened; });

	// records()[1] is a.1.2, and its piece shows at once, before another frame has run.
	giver.MarkQuestAsCompleted(*group->records()[1]);
	EXPECT_EQ(Shown(), (std::vector<bool>{false, true, false, false}));
	EXPECT_TRUE(directors[1]->enabled()) << "the build clip runs";
	EXPECT_FALSE(hudAnimator->GetBool(LobbyUIAnimator::IsOpenName));

	// 0.25 seconds into a 0.5 second build nothing is reported yet; the next run takes it to 0.75,
	// past the end.
	runtime.RunFor(BuildSeconds * 0.5F);
	EXPECT_EQ(opened, 0);
	runtime.RunFor(BuildSeconds);
	EXPECT_EQ(opened, 1);
	EXPECT_EQ(Requests(runtime, "building"), 1);
	EXPECT_TRUE(hudAnimator->GetBool(LobbyUIAnimator::IsOpenName));
	runtime.RunFor(BuildSeconds);
	EXPECT_EQ(Requests(runtime, "building"), 1) << "a finished build is not ticked again";
}

TEST_F(LobbyPiecesTest, AQuestWithoutAPieceIsIgnored)
{
	// Index 9 comes from the save and 7 below from a direct call; only pieces 0 to 3 exist.
	Build({{"x.1.1", 9}});
	EXPECT_EQ(Shown(), (std::vector<bool>{false, false, false, false}));
	opener->OpenWithAnim(7);
	runtime.RunFor(BuildSeconds * 2.0F);
	EXPECT_EQ(Requests(runtime, "building"), 0);
}

}
