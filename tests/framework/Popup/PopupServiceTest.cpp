/*
 * Checks the rules by which PopupService keeps its list of open popups and its current one. A fake
 * loader hands out popups that write each call to a shared journal, so the tests can compare the
 * exact order of show, hide, close and dispose. The service is driven through ShowPopupAsync and
 * the close methods, and counters follow its all-closed event and the popups' opened event. Two
 * ways of ending a popup matter throughout: Close, which plays a sound and can bring back the
 * previous popup, and CloseAllPopups, which only disposes.
 */
#include "framework/Popup/PopupService.h"

#include "content/Popups/FrameworkTemplates.h"
#include "engine/Log.h"
#include "engine/audio/AudioRequest.h"
#include "engine/AudioSystem.h"
#include "framework/Audio/AudioService.h"
#include "tests/framework/Popup/PopupTestKit.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace PopupTestKit;
using Kestrane::Infastructure::PopupService;
using Kestrane::Infastructure::ToString;

class PopupServiceTest : public ::testing::Test {
protected:
	PopupServiceTest()
	{
		audio = &Kestrane::Content::CreateAudioService(runtime);
		engine::GameObject& host = runtime.CreateGameObject("PopupService");
		loader = &host.AddComponent<FakeLoader>();
		loader->journal = &journal;
		service = &host.AddComponent<PopupService>(&host);
		// Goes into both the counter and the journal: the counter tells how often the event came,
		// the journal where it came among the popup calls.
		service->OnAllPopupsClosed.Add([this] {
			++allClosed;
			journal.push_back("all-closed");
		});
	}

	// Makes an inactive popup and gives it to the loader under its id. Calling it again with the
	// same id replaces the loader's entry, which lets the looping tests start each round with a
	// new popup. An id that was never passed here can't be loaded.
	JournalPopup& MakePopup(POPUP id)
	{
		engine::GameObject& object = runtime.CreateGameObject(ToString(id));
		auto& popup = object.AddComponent<JournalPopup>();
		popup.journal = &journal;
		popup.Construct(*audio);
		object.SetActive(false);
		popup.OnPopupClosed.Add([this](Popup& closed) { journal.push_back("closed-event:" + closed.gameObject().name()); });
		popup.OnPopupOpened.Add([this](Popup&) { ++opened; });
		loader->popups[id] = &popup;
		return popup;
	}

	// Expects the load to finish within the call, so it can't be used while the loader is set to
	// deferred.
	engine::Ref<Popup> Show(POPUP id, PopupShow option)
	{
		auto task = service->ShowPopupAsync(id, option, {});
		EXPECT_TRUE(task.IsDone());
		return task.Result();
	}

	[[nodiscard]] std::string CurrentName() const
	{
		Popup* current = service->GetCurrentPopup();
		return current != nullptr ? current->gameObject().name() : "none";
	}

	[[nodiscard]] int Sounds(const std::string& key) const
	{
		const auto& requests = runtime.audio().requests();
		return static_cast<int>(std::count_if(requests.begin(), requests.end(), [&](const engine::AudioRequest& request) {
			return request.clipKey == key && request.what == engine::AudioRequestKind::PlayOneShot;
		}));
	}

	engine::LogCapture log;
	mutable engine::Runtime runtime;
	Kestrane::Audio::AudioService* audio = nullptr;
	FakeLoader* loader = nullptr;
	PopupService* service = nullptr;
	Journal journal;
	int allClosed = 0;
	int opened = 0;
};

// Shows PopupLose first and then WinPopup with each option, and compares what happens to the one
// beneath. SHOW_OVER leaves it active, STACK hides it but keeps it in the list, and
// REPLACE_CURRENT closes it, so the count stays at 1. DONT_SHOW_IF_OTHERS_SHOWING disposes of the
// newly loaded popup and returns an empty result.
TEST_F(PopupServiceTest, TreatsThePreviousPopupByTheShowOption)
{
	struct Case {
		PopupShow option;
		Journal journal;
		int count;
		std::string current;
		bool firstActive;
		bool secondActive;
		bool resultEmpty;
	};
	const Case cases[] = {
		{PopupShow::SHOW_OVER, {"show:WinPopup"}, 2, "WinPopup", true, true, false},
		{PopupShow::STACK, {"hide:PopupLose", "show:WinPopup"}, 2, "WinPopup", false, true, false},
		{PopupShow::REPLACE_CURRENT,
			{"close:PopupLose", "closed-event:PopupLose", "dispose:PopupLose", "closed-event:PopupLose", "show:WinPopup"},
			1, "WinPopup", false, true, false},
		{PopupShow::DONT_SHOW_IF_OTHERS_SHOWING, {"dispose:WinPopup"}, 1, "PopupLose", true, false, true},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(std::string(ToString(c.option)));
		service->CloseAllPopups();
		const engine::Ref<JournalPopup> first(MakePopup(POPUP::PopupLose));
		const engine::Ref<JournalPopup> second(MakePopup(POPUP::WinPopup));
		ASSERT_TRUE(Show(POPUP::PopupLose, PopupShow::SHOW_OVER));
		// Drops the entries from showing the first popup, so the expected journals hold only the
		// effects of the second show.
		journal.clear();
		allClosed = 0;

		const engine::Ref<Popup> result = Show(POPUP::WinPopup, c.option);

		EXPECT_EQ(journal, c.journal);
		EXPECT_EQ(service->GetOpenPopupsCount(), c.count);
		EXPECT_EQ(CurrentName(), c.current);
		// A popup may have been destroyed by its option, so the reference is tested before its
		// object is touched.
		EXPECT_EQ(first && first->gameObject().activeSelf(), c.firstActive);
		EXPECT_EQ(second && second->gameObject().activeSelf(), c.secondActive);
		EXPECT_EQ(!result, c.resultEmpty);
		// Holds for REPLACE_CURRENT as well: although the only open popup closes, the replacement
		// follows at once and no all-closed event is raised in between.
		EXPECT_EQ(allClosed, 0);
		runtime.Frame(0.016F);
	}
}

TEST_F(PopupServiceTest, DontShowIfOthersShowingShowsWhenNothingIsCurrent)
{
	MakePopup(POPUP::PopupSettings);
	const engine::Ref<Popup> shown = Show(POPUP::PopupSettings, PopupShow::DONT_SHOW_IF_OTHERS_SHOWING);
	ASSERT_TRUE(shown);
	EXPECT_TRUE(shown->gameObject().activeSelf());
	EXPECT_EQ(service->GetOpenPopupsCount(), 1);
	EXPECT_EQ(CurrentName(), "PopupSettings");
}

// The lower popup is brought back with unhide, not show, so there is no second open sound and no
// second opened event. This is the same whether it stayed visible under SHOW_OVER or was hidden by
// STACK.
TEST_F(PopupServiceTest, ClosingTheTopPopupBringsBackThePreviousOneWithoutShowingItAgain)
{
	for (const PopupShow option : {PopupShow::SHOW_OVER, PopupShow::STACK}) {
		SCOPED_TRACE(std::string(ToString(option)));
		service->CloseAllPopups();
		JournalPopup& lower = MakePopup(POPUP::PopupQuests);
		MakePopup(POPUP::PopupInfo);
		Show(POPUP::PopupQuests, PopupShow::SHOW_OVER);
		const engine::Ref<Popup> upper = Show(POPUP::PopupInfo, option);
		EXPECT_EQ(lower.gameObject().activeSelf(), option == PopupShow::SHOW_OVER);
		const int openSounds = Sounds("open_popup");
		const int openedEvents = opened;
		journal.clear();
		allClosed = 0;

		upper->Close();

		// The previous popup returns before the closed one is disposed of. Disposal raises the
		// closed event a second time, so a listener that must act once per popup has to allow for
		// that.
		EXPECT_EQ(journal, (Journal{"close:PopupInfo", "closed-event:PopupInfo", "unhide:PopupQuests",
							   "dispose:PopupInfo", "closed-event:PopupInfo"}));
		EXPECT_EQ(CurrentName(), "PopupQuests");
		EXPECT_TRUE(lower.gameObject().activeSelf());
		EXPECT_EQ(service->GetOpenPopupsCount(), 1);
		EXPECT_EQ(Sounds("open_popup"), openSounds);
		EXPECT_EQ(opened, openedEvents);
		EXPECT_EQ(allClosed, 0);
		runtime.Frame(0.016F);
	}
}

// Close raises the closed event and the disposal that follows raises it again, while the sound and
// the disposal itself happen once.
TEST_F(PopupServiceTest, CloseRaisesOnPopupClosedTwiceAndPlaysTheCloseSoundOnce)
{
	MakePopup(POPUP::PopupSettings);
	const engine::Ref<Popup> popup = Show(POPUP::PopupSettings, PopupShow::SHOW_OVER);
	EXPECT_EQ(Sounds("open_popup"), 1);
	journal.clear();

	popup->Close();

	EXPECT_EQ(std::count(journal.begin(), journal.end(), "closed-event:PopupSettings"), 2);
	EXPECT_EQ(std::count(journal.begin(), journal.end(), "dispose:PopupSettings"), 1);
	EXPECT_EQ(Sounds("close_popup"), 1);
	EXPECT_EQ(allClosed, 1);
	EXPECT_EQ(service->GetCurrentPopup(), nullptr);
	// With nothing open this only logs a line. The all-closed event is not raised again, so its
	// count stays at 1.
	service->CloseAllPopups();
	EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "PopupManager: No open popups"));
	EXPECT_EQ(allClosed, 1);
}

TEST_F(PopupServiceTest, APopupBelowTheCurrentOneClosesWithoutChangingTheCurrent)
{
	MakePopup(POPUP::PopupQuests);
	MakePopup(POPUP::PopupSettings);
	const engine::Ref<Popup> lower = Show(POPUP::PopupQuests, PopupShow::SHOW_OVER);
	Show(POPUP::PopupSettings, PopupShow::SHOW_OVER);

	// Asks for a popup that is open but not current, which changes nothing. Calling Close on the
	// popup itself, as done next, does remove it from beneath the current one.
	service->ClosePopup(POPUP::PopupQuests);
	EXPECT_EQ(service->GetOpenPopupsCount(), 2) << "ClosePopup only closes the current popup";

	lower->Close();
	EXPECT_EQ(service->GetOpenPopupsCount(), 1);
	EXPECT_EQ(CurrentName(), "PopupSettings");
	EXPECT_EQ(allClosed, 0);

	service->ClosePopup(POPUP::PopupSettings);
	EXPECT_EQ(service->GetOpenPopupsCount(), 0);
	EXPECT_EQ(allClosed, 1);
}

// Compared with closing one by one, this skips the close calls, the close sounds and the unhiding
// of lower popups. They are disposed of from the newest to the oldest, and the all-closed event
// comes once, after the last.
TEST_F(PopupServiceTest, CloseAllPopupsDisposesNewestFirstWithoutClosingThem)
{
	MakePopup(POPUP::PopupQuests);
	MakePopup(POPUP::PopupSettings);
	MakePopup(POPUP::PopupInfo);
	Show(POPUP::PopupQuests, PopupShow::SHOW_OVER);
	Show(POPUP::PopupSettings, PopupShow::STACK);
	Show(POPUP::PopupInfo, PopupShow::SHOW_OVER);
	journal.clear();
	const int closeSounds = Sounds("close_popup");

	service->CloseAllPopups();

	EXPECT_EQ(journal, (Journal{"dispose:PopupInfo", "dispose:PopupSettings", "dispose:PopupQuests", "all-closed"}));
	EXPECT_EQ(service->GetOpenPopupsCount(), 0);
	EXPECT_EQ(service->GetCurrentPopup(), nullptr);
	EXPECT_EQ(Sounds("close_popup"), closeSounds);
	EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "PopupManager: CloseAllPopups"));
}

TEST_F(PopupServiceTest, EntriesDestroyedByASceneChangeAreDroppedWhenTheCurrentCloses)
{
	JournalPopup& lower = MakePopup(POPUP::PopupQuests);
	MakePopup(POPUP::PopupSettings);
	Show(POPUP::PopupQuests, PopupShow::SHOW_OVER);
	const engine::Ref<Popup> upper = Show(POPUP::PopupSettings, PopupShow::SHOW_OVER);
	// Destroys the lower popup behind the service's back, so its entry in the list now refers to
	// nothing.
	runtime.Destroy(lower.gameObject());
	runtime.Frame(0.016F);

	upper->Close();

	// Closing the upper popup leaves only the dead entry. It has to be dropped instead of becoming
	// current, and as nothing is left, the all-closed event is raised.
	EXPECT_EQ(service->GetOpenPopupsCount(), 0);
	EXPECT_EQ(service->GetCurrentPopup(), nullptr);
	EXPECT_EQ(allClosed, 1);
	EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(PopupServiceTest, APopupListedTwiceIsNotShownAgainOverItself)
{
	MakePopup(POPUP::PopupQuests);
	MakePopup(POPUP::PopupSettings);
	const engine::Ref<Popup> quests = Show(POPUP::PopupQuests, PopupShow::SHOW_OVER);
	Show(POPUP::PopupSettings, PopupShow::SHOW_OVER);
	// Allowed because PopupSettings is current at this point. The list now holds PopupQuests,
	// PopupSettings and PopupQuests again, with the same object in two entries.
	Show(POPUP::PopupQuests, PopupShow::SHOW_OVER);
	ASSERT_EQ(service->GetOpenPopupsCount(), 3);
	journal.clear();

	quests->Close();

	// The entry beneath PopupSettings belongs to the popup being closed, so it must not be
	// unhidden. Two of the three entries go, which leaves a count of 1 with no current popup.
	EXPECT_EQ(service->GetCurrentPopup(), nullptr);
	EXPECT_EQ(std::count(journal.begin(), journal.end(), "unhide:PopupQuests"), 0);
	EXPECT_EQ(service->GetOpenPopupsCount(), 1) << "both handlers of the doubled entry ran, each took one entry";
}

// The second show logs an error and adds no entry, so the list can't hold the same popup twice in
// direct succession.
TEST_F(PopupServiceTest, ShowingTheCurrentPopupAgainIsRefused)
{
	MakePopup(POPUP::PopupSettings);
	Show(POPUP::PopupSettings, PopupShow::SHOW_OVER);
	Show(POPUP::PopupSettings, PopupShow::SHOW_OVER);
	EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "PopupManager: Try to show current popup!"));
	EXPECT_EQ(service->GetOpenPopupsCount(), 1);
}

TEST_F(PopupServiceTest, AFailedLoadYieldsNoPopupAndChangesNothing)
{
	// MakePopup was not called for this id, so the loader has nothing to give and the service must
	// stay as it was.
	const engine::Ref<Popup> none = Show(POPUP::WinPopup, PopupShow::SHOW_OVER);
	EXPECT_FALSE(none);
	EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "PopupManager: Try to show null popup!"));
	EXPECT_EQ(service->GetOpenPopupsCount(), 0);
	service->CloseCurrentPopup();
	EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "PopupManager: CloseCurrentPopup > current is null"));
}

// The overload with a type argument shows the popup just the same but leaves out the log line, so
// the log alone doesn't list all shows.
TEST_F(PopupServiceTest, OnlyTheUntypedShowLogsTheId)
{
	MakePopup(POPUP::PopupSettings);
	MakePopup(POPUP::PopupQuests);
	Show(POPUP::PopupSettings, PopupShow::SHOW_OVER);
	auto typed = service->ShowPopupAsync<JournalPopup>(POPUP::PopupQuests, PopupShow::SHOW_OVER, {});
	ASSERT_TRUE(typed.IsDone());
	EXPECT_TRUE(typed.Result());
	EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Show PopUp: PopupSettings"));
	EXPECT_FALSE(log.Contains(engine::LogLevel::Info, "Show PopUp: PopupQuests"));
}

// With deferred loading, the order of the calls doesn't decide which popup ends on top. The second
// request completes first and is shown first, so PopupQuests, requested first, ends as the current
// one.
TEST_F(PopupServiceTest, PopupsAreShownInTheOrderTheirLoadsComplete)
{
	MakePopup(POPUP::PopupQuests);
	MakePopup(POPUP::PopupSettings);
	loader->deferred = true;
	auto first = service->ShowPopupAsync(POPUP::PopupQuests, PopupShow::SHOW_OVER, {});
	auto second = service->ShowPopupAsync(POPUP::PopupSettings, PopupShow::SHOW_OVER, {});
	// A popup counts as open only once its load has completed, so two pending requests leave the
	// count at 0.
	EXPECT_EQ(service->GetOpenPopupsCount(), 0);

	loader->Complete(1);
	EXPECT_TRUE(second.IsDone());
	EXPECT_FALSE(first.IsDone());
	loader->Complete(0);

	EXPECT_EQ(CurrentName(), "PopupQuests");
	EXPECT_EQ(journal, (Journal{"show:PopupSettings", "show:PopupQuests"}));
}

// Doesn't use the fixture, which always attaches a loader. Two setups are covered, a null host and
// a host object without a loader, and each has its own error text. The service can still be called
// after the first: the task finishes at once with an empty result.
TEST(PopupServiceSetup, WithoutALoaderEveryShowYieldsNone)
{
	engine::LogCapture log;
	engine::Runtime runtime;
	engine::GameObject& host = runtime.CreateGameObject("PopupService");
	auto& service = host.AddComponent<PopupService>(nullptr);
	EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "PopupService initialization error! Attached wrong asset loader"));
	auto task = service.ShowPopupAsync(POPUP::PopupInfo, PopupShow::SHOW_OVER, {});
	ASSERT_TRUE(task.IsDone());
	EXPECT_FALSE(task.Result());
	EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "PopupManager: Try to show null popup!"));

	engine::GameObject& empty = runtime.CreateGameObject("NoLoader");
	host.AddComponent<PopupService>(&empty);
	EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
		"PopupService initialization error! Attached asset loader doesn't have any suitable provider"));
}

}
