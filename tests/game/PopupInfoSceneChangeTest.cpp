// The info message through the real popup service and catalogue while the game changes scenes.
#include "content/Popups/FrameworkTemplates.h"
#include "engine/DiContainer.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"
#include "framework/Popup/InfoPopup.h"
#include "framework/Popup/PopupService.h"
#include "tests/framework/Infrastracture/Services/Saving/FakeSaveLoadService.h"

#include <gtest/gtest.h>

namespace {

using namespace Kestrane::Infastructure;

constexpr float Frame = 1.0F / 60.0F;

// The parameter tells whether all popups are closed before the scene load (true) or the message is
// left open during it (false).
class PopupInfoSceneChangeTest : public ::testing::TestWithParam<bool> {
protected:
	PopupInfoSceneChangeTest()
	{
		runtime.scenes().Register("GameScene", [](engine::SceneContext& scene) {
			scene.runtime.CreateGameObject("Zone");
		});
		runtime.scenes().Register("LobbyScene", [](engine::SceneContext& scene) {
			scene.runtime.CreateGameObject("Lobby");
		});
		// Loading over five frames keeps the game running between the request and the new scene,
		// so the message is updated during the change.
		runtime.scenes().SetLoadLatencyFrames(5);
		// Bound before the audio and popup services are created, so that they can resolve it.
		runtime.projectContainer().BindInstance<Services::ISaveLoadService>(saves);
		Kestrane::Content::RegisterFrameworkTemplates(runtime);
		Kestrane::Content::CreateAudioService(runtime);
		service = &Kestrane::Content::CreatePopupService(runtime);
		runtime.scenes().LoadNow("GameScene");
	}

	// Members are destroyed in reverse order: the runtime goes first, while the log and the saves
	// it was given still exist.
	engine::LogCapture log;
	FakeSaveLoadService saves;
	engine::Runtime runtime;
	PopupService* service = nullptr;
};

TEST_P(PopupInfoSceneChangeTest, AMessageSurvivesOrEndsCleanlyAcrossASceneLoad)
{
	const bool closeAllFirst = GetParam();
	auto show = service->ShowPopupAsync<InfoPopup>(POPUP::PopupInfo, PopupShow::SHOW_OVER, {});
	ASSERT_TRUE(runtime.RunUntil([&] { return show.IsDone(); }, 10, Frame));
	// The Ref turns false once its popup is destroyed, which the check after the load relies on.
	const engine::Ref<InfoPopup> info = show.Result();
	ASSERT_TRUE(info);
	info->ShowInfo(InfoPopupState::Important, "HARD LEVEL");
	// Uses 0.5 of the message's 1.5 seconds, so it is still open when the load begins.
	runtime.RunFor(0.5F, Frame);

	// The game flow closes every popup before it loads a scene; a load without it must be safe too.
	if (closeAllFirst)
		service->CloseAllPopups();
	ASSERT_NE(runtime.scenes().LoadAsync("LobbyScene"), nullptr);
	// About one second of the message's time is left, so in two seconds any close still pending
	// takes place before the checks.
	runtime.RunFor(2.0F, Frame);

	EXPECT_EQ(runtime.scenes().activeSceneName(), "LobbyScene");
	EXPECT_FALSE(info);
	EXPECT_EQ(service->GetOpenPopupsCount(), 0);
	EXPECT_EQ(service->GetCurrentPopup(), nullptr);
	// One comparison covers both runs: the line must be absent after CloseAllPopups and present
	// without it.
	EXPECT_EQ(log.Contains("Close popup PopupInfo"), !closeAllFirst)
		<< "a disposed message never closes itself; one left open closes after its 1.5 s";
	EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);

	// A stale popup left inside the service could block or spoil this second request for the same
	// popup.
	auto next = service->ShowPopupAsync<InfoPopup>(POPUP::PopupInfo, PopupShow::SHOW_OVER, {});
	ASSERT_TRUE(runtime.RunUntil([&] { return next.IsDone(); }, 10, Frame));
	EXPECT_TRUE(next.Result()) << "the service works on in the new scene";
}

// Names the two runs by what they do, so a failure reads as AfterCloseAll or WithoutCloseAll
// instead of a number.
INSTANTIATE_TEST_SUITE_P(SceneLoad, PopupInfoSceneChangeTest, ::testing::Values(true, false),
	[](const ::testing::TestParamInfo<bool>& info) { return info.param ? "AfterCloseAll" : "WithoutCloseAll"; });

}
