/*
 * Checks popups that already stand in the scene and are looked up instead of created. The fixture
 * places two inactive popups under one canvas and gives them to the loader, which shares its
 * object with the popup service. Closing only deactivates such a popup, so the same object can be
 * shown again. Unlike catalogue popups, these load within the call, without a frame in between.
 */
#include "framework/Popup/InScenePopupAssetsLoader.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "framework/Popup/InfoPopup.h"
#include "framework/Popup/PopupService.h"
#include "framework/Popup/TestPopup1.h"
#include "framework/Popup/TestPopup2.h"

#include <gtest/gtest.h>

namespace {

using namespace Kestrane::Infastructure;

class InScenePopupAssetsLoaderTest : public ::testing::Test {
protected:
	InScenePopupAssetsLoaderTest()
	{
		engine::GameObject& canvas = runtime.CreateGameObject("Canvas");
		first = &runtime.CreateGameObject("TestPopup1", &canvas.transform()).AddComponent<TestPopup1>();
		second = &runtime.CreateGameObject("TestPopup2", &canvas.transform()).AddComponent<TestPopup2>();
		first->gameObject().SetActive(false);
		second->gameObject().SetActive(false);
		engine::GameObject& host = runtime.CreateGameObject("PopupService");
		// The loader has to be on the host before the service is added, because the service looks
		// for it there while it is being set up.
		host.AddComponent<InScenePopupAssetsLoader>(std::vector<Popup*>{first, second});
		service = &host.AddComponent<PopupService>(&host);
	}

	engine::Ref<Popup> Show(POPUP id, PopupShow option)
	{
		auto task = service->ShowPopupAsync(id, option, {});
		EXPECT_TRUE(task.IsDone());
		return task.Result();
	}

	engine::LogCapture log;
	engine::Runtime runtime;
	TestPopup1* first = nullptr;
	TestPopup2* second = nullptr;
	PopupService* service = nullptr;
};

TEST_F(InScenePopupAssetsLoaderTest, AClosedPopupIsDeactivatedAndCanBeShownAgain)
{
	const engine::Ref<Popup> shown = Show(POPUP::TestPopup1, PopupShow::SHOW_OVER);
	ASSERT_EQ(shown.Get(), first);
	EXPECT_TRUE(first->gameObject().activeSelf());
	first->Close();
	runtime.Frame(0.016F);

	ASSERT_TRUE(shown) << "the scene's popup is only deactivated";
	EXPECT_FALSE(first->gameObject().activeSelf());
	EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);

	EXPECT_EQ(Show(POPUP::TestPopup1, PopupShow::SHOW_OVER).Get(), first);
	EXPECT_TRUE(first->gameObject().activeSelf());
	EXPECT_EQ(service->GetOpenPopupsCount(), 1);
}

// CloseAllPopups disposes of the first show, and the same popup object is then shown again. If the
// handler of the first show were still attached, one Close would be handled twice and the count
// could exceed 1.
TEST_F(InScenePopupAssetsLoaderTest, CloseAllThenShowAgainClosesOnce)
{
	Show(POPUP::TestPopup1, PopupShow::SHOW_OVER);
	service->CloseAllPopups();
	Show(POPUP::TestPopup1, PopupShow::SHOW_OVER);
	int allClosed = 0;
	service->OnAllPopupsClosed.Add([&] { ++allClosed; });
	first->Close();
	EXPECT_EQ(allClosed, 1) << "the disposed show left no handler behind";
}

TEST_F(InScenePopupAssetsLoaderTest, ShowOverDrawsThePopupAboveItsSiblings)
{
	EXPECT_EQ(first->transform().GetSiblingIndex(), 0);
	Show(POPUP::TestPopup1, PopupShow::SHOW_OVER);
	// The first popup moves from index 0 to the end, index 1, which pushes the second to index 0.
	// Showing the second with STACK leaves it there.
	EXPECT_EQ(first->transform().GetSiblingIndex(), 1);
	Show(POPUP::TestPopup2, PopupShow::STACK);
	EXPECT_EQ(second->transform().GetSiblingIndex(), 0) << "only SHOW_OVER reorders";
}

// Covers two failures: an id the loader was not given, and a popup that is present but of another
// type than requested. Neither may count as open.
TEST_F(InScenePopupAssetsLoaderTest, AMissingOrMistypedPopupIsAnError)
{
	EXPECT_FALSE(Show(POPUP::WinPopup, PopupShow::SHOW_OVER));
	EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "PopupsService can't load WinPopup from scene"));

	auto typed = service->ShowPopupAsync<InfoPopup>(POPUP::TestPopup1, PopupShow::SHOW_OVER, {});
	ASSERT_TRUE(typed.IsDone());
	EXPECT_FALSE(typed.Result());
	EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "PopupsService can't find InfoPopup component on TestPopup1"));
	EXPECT_EQ(service->GetOpenPopupsCount(), 0);
}

}
