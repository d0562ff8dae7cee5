/*
 * Checks the short message popup that fades in, stays for a moment, fades out and closes itself
 * after one and a half seconds. ShowInfo sets the text and icon and starts this run, and the tests
 * then advance the runtime in fixed frames to look at chosen moments. The popup service is real,
 * so the messages are counted as open and hand the current place back to the popup beneath. No
 * step may log an error.
 */
#include "framework/Popup/InfoPopup.h"

#include "content/Popups/FrameworkTemplates.h"
#include "content/Popups/PopupTemplates.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Popup/PopupService.h"
#include "framework/Popup/TestPopup1.h"

#include <gtest/gtest.h>

namespace {

using Kestrane::Infastructure::InfoPopup;
using Kestrane::Infastructure::InfoPopupState;
using Kestrane::Infastructure::POPUP;
using Kestrane::Infastructure::PopupService;
using Kestrane::Infastructure::PopupShow;
using Kestrane::Infastructure::TestPopup1;

constexpr float Frame = 1.0F / 60.0F;

class InfoPopupTest : public ::testing::Test {
protected:
	InfoPopupTest()
	{
		Kestrane::Content::RegisterFrameworkTemplates(runtime);
		Kestrane::Content::CreateAudioService(runtime);
		service = &Kestrane::Content::CreatePopupService(runtime);
	}

	// Runs frames until the popup has loaded, with a limit, and returns an empty reference if the
	// load has not finished by then. Frames spent here also advance messages that are already on
	// screen.
	template <class T>
	engine::Ref<T> Show(POPUP id)
	{
		auto task = service->ShowPopupAsync<T>(id, PopupShow::SHOW_OVER, {});
		runtime.RunUntil([&] { return task.IsDone(); }, 10, Frame);
		return task.IsDone() ? task.Result() : engine::Ref<T>();
	}

	engine::LogCapture log;
	engine::Runtime runtime;
	PopupService* service = nullptr;
};

TEST_F(InfoPopupTest, FadesInHoldsFadesOutAndClosesAfterOneAndAHalfSeconds)
{
	const engine::Ref<TestPopup1> below = Show<TestPopup1>(POPUP::TestPopup1);
	const engine::Ref<InfoPopup> info = Show<InfoPopup>(POPUP::PopupInfo);
	ASSERT_TRUE(below);
	ASSERT_TRUE(info);
	info->ShowInfo(InfoPopupState::Warning, "ONE SPACE LEFT");
	auto* group = info->gameObject().TryGetComponent<engine::CanvasGroup>();
	ASSERT_NE(group, nullptr);
	EXPECT_EQ(info->gameObject().TryGetComponentInChildren<engine::Text>()->text(), "ONE SPACE LEFT");
	EXPECT_FLOAT_EQ(group->alpha(), 0.0F);
	EXPECT_EQ(service->GetOpenPopupsCount(), 2) << "a message counts as an open popup";

	// Halfway through, at 0.75 seconds, the message is in its hold phase, so alpha is close to 1.
	// The further 0.85 seconds bring the total to 1.6, just past the closing time of 1.5.
	runtime.RunFor(0.75F, Frame);
	EXPECT_NEAR(group->alpha(), 1.0F, 0.05F);
	EXPECT_TRUE(info);
	runtime.RunFor(0.85F, Frame);

	EXPECT_FALSE(info) << "the message closed itself and was released";
	EXPECT_EQ(service->GetOpenPopupsCount(), 1);
	EXPECT_EQ(service->GetCurrentPopup(), below.Get());
	EXPECT_TRUE(below->gameObject().activeSelf());
	EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

// Each state must select its own icon. The images beneath the popup are searched by sprite name,
// so the test doesn't depend on which child carries the icon.
TEST_F(InfoPopupTest, ShowsTheIconOfItsState)
{
	const struct {
		InfoPopupState state;
		const char* icon;
	} cases[] = {{InfoPopupState::Tip, Kestrane::Content::InfoTipIcon},
		{InfoPopupState::Warning, Kestrane::Content::InfoWarningIcon},
		{InfoPopupState::Important, Kestrane::Content::InfoImportantIcon}};
	for (const auto& c : cases) {
		SCOPED_TRACE(c.icon);
		const engine::Ref<InfoPopup> info = Show<InfoPopup>(POPUP::PopupInfo);
		ASSERT_TRUE(info);
		info->ShowInfo(c.state, "HARD LEVEL");
		bool found = false;
		for (engine::Image* image : info->gameObject().GetComponentsInChildren<engine::Image>(true))
			found = found || image->sprite().name == c.icon;
		EXPECT_TRUE(found);
		// Clears the message before the next case, so that each icon is looked for on a new popup.
		service->CloseAllPopups();
		runtime.RunFrames(1, Frame);
	}
}

TEST_F(InfoPopupTest, TwoQuickMessagesCloseInTurnAndHandCurrentBackToThePopupBeneath)
{
	const engine::Ref<TestPopup1> below = Show<TestPopup1>(POPUP::TestPopup1);
	const engine::Ref<InfoPopup> first = Show<InfoPopup>(POPUP::PopupInfo);
	first->ShowInfo(InfoPopupState::Tip, "Make next action");
	runtime.RunFor(0.3F, Frame);
	const engine::Ref<InfoPopup> second = Show<InfoPopup>(POPUP::PopupInfo);
	ASSERT_TRUE(second);
	EXPECT_NE(first.Get(), second.Get());
	second->ShowInfo(InfoPopupState::Tip, "Coming Soon");
	EXPECT_EQ(service->GetOpenPopupsCount(), 3);

	// The first message is now at least 0.3 + 1.3 = 1.6 seconds old and gone, while the second, at
	// 1.3, is still showing. Another 0.4 takes the second to 1.7, and the popup beneath becomes
	// current again.
	runtime.RunFor(1.3F, Frame);
	EXPECT_FALSE(first);
	EXPECT_TRUE(second);
	EXPECT_EQ(service->GetCurrentPopup(), second.Get()) << "the earlier message was below the current one";

	runtime.RunFor(0.4F, Frame);
	EXPECT_FALSE(second);
	EXPECT_EQ(service->GetCurrentPopup(), below.Get());
	EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

// The message is removed at 0.6 seconds, in the middle of its run. The two seconds that follow go
// well past its usual end, so a fade that outlived the popup would show up as an error or as a
// logged close.
TEST_F(InfoPopupTest, TheFadeDiesWithTheMessageWhenAllPopupsAreClosed)
{
	const engine::Ref<InfoPopup> info = Show<InfoPopup>(POPUP::PopupInfo);
	info->ShowInfo(InfoPopupState::Important, "HARD LEVEL");
	runtime.RunFor(0.6F, Frame);
	service->CloseAllPopups();
	runtime.RunFor(2.0F, Frame);
	EXPECT_FALSE(info);
	EXPECT_FALSE(log.Contains("Close popup PopupInfo"));
	EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

}
