/*
 * Runs the quest rows, the badge, the progress bar and the quest popup against a real QuestGiver,
 * with fakes for stars, vibration, popups, saves and player data. The base fixture builds a giver
 * from quest ids and one price, and assembles widgets from bare game objects. Tests press buttons
 * or complete quests, then read the widgets, the star count and the fakes' records. The derived
 * fixture adds a star displayer and a three-row popup, so that a purchase can be followed from the
 * press through the star's flight to the recorded quest.
 */
#include "interface/QuestSystem/QuestGiver.h"
#include "interface/UILogic/Counters/StarsEffectDisplayer.h"
#include "interface/UILogic/Popup/QuestPopup.h"
#include "interface/UILogic/Popup/QuestTask.h"
#include "interface/UILogic/Quest/AvaibleQuestMark.h"
#include "interface/UILogic/Quest/CompletedQuestProgressBar.h"

#include "content/Popups/FrameworkTemplates.h"
#include "framework/Audio/AudioService.h"
#include "framework/Popup/ButtonWraper.h"
#include "tests/interface/InterfaceTestKit.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

namespace {

using namespace InterfaceTestKit;
using Kestrane::GameLogic::AvaibleQuestMark;
using Kestrane::GameLogic::CompletedQuestProgressBar;
using Kestrane::GameLogic::QuestGiver;
using Kestrane::GameLogic::QuestPopup;
using Kestrane::GameLogic::StarsEffectDisplayer;
using Kestrane::GameLogic::QuestTask;
using Kestrane::Infastructure::ButtonWraper;

class QuestWidgetsTest : public ::testing::Test {
protected:
	// Can be called again within a test, as the table-driven cases do. The new group replaces the
	// fixture's hold on the old one before the giver is constructed on it, so records taken from
	// an earlier group should not be used afterwards.
	void MakeGiver(const std::vector<std::string>& ids, int price)
	{
		group = Group(ids, price);
		giver.Constrcut(saveLoad, playerData, *group);
	}

	ButtonWraper& AddButton(engine::GameObject& parent, const std::string& name)
	{
		engine::GameObject& object = runtime.CreateGameObject(name, &parent.transform());
		// The engine button sits on the same object as the wraper because Press looks it up there.
		object.AddComponent<engine::Button>();
		auto& wraper = object.AddComponent<ButtonWraper>();
		wraper.Construct(*audio);
		return wraper;
	}

	// Children are created in the order Name, Price, Price2, and only these three carry a Text. A
	// test reads the price as element 1 of the row's texts, so reordering these lines or adding a
	// Text before Price breaks it.
	QuestTask& MakeRow()
	{
		engine::GameObject& row = runtime.CreateGameObject("Row");
		QuestTask::Parts parts;
		parts.taskName = &runtime.CreateGameObject("Name", &row.transform()).AddComponent<engine::Text>();
		parts.starsCount = &runtime.CreateGameObject("Price", &row.transform()).AddComponent<engine::Text>();
		parts.starsCount2 = &runtime.CreateGameObject("Price2", &row.transform()).AddComponent<engine::Text>();
		parts.yesGreenButton = &AddButton(row, "Green");
		parts.yesGrayButton = &AddButton(row, "Gray");
		auto& task = row.AddComponent<QuestTask>(parts);
		task.Construct(stars, vibro, popups, *audio);
		return task;
	}

	// Clicks through the engine's own pointer entry point, so the wraper and whatever listens to
	// it react as they would to a player's click, without input events or a frame being run.
	static void Press(ButtonWraper& button) { button.gameObject().GetComponent<engine::Button>().OnPointerClick(); }

	// The services outlive the runtime, as the scene's services outlive its objects.
	FakeStars stars;
	FakeVibro vibro;
	FakePopups popups;
	FakeSaveLoadService saveLoad;
	FakePlayerData playerData;
	std::shared_ptr<QuestGroupData> group;
	QuestGiver giver;
	engine::Runtime runtime;
	// The initializer uses runtime, and members are initialized in declaration order, so this line
	// must stay below it.
	Kestrane::Audio::AudioService* audio = &Kestrane::Content::CreateAudioService(runtime);
};

TEST_F(QuestWidgetsTest, TheGreenButtonNeedsAtLeastThePriceAndBuyingSpendsIt)
{
	struct Case {
		int stars;
		bool green;
		int left;
	};
	// The price is 3. With 2 stars the gray button shows and nothing is spent; with exactly 3 the
	// row is affordable and 3 - 3 leaves 0; with 5 it leaves 2.
	for (const Case c : {Case{2, false, 2}, Case{3, true, 0}, Case{5, true, 2}}) {
		SCOPED_TRACE(c.stars);
		MakeGiver({"a.1.1"}, 3);
		stars.count = c.stars;
		QuestTask& row = MakeRow();
		int bought = 0;
		// The callback refers to a local of this iteration while the row stays in the runtime, so
		// a row must not be bought from once its iteration is over.
		row.OnBought.Add([&](QuestTask&) { ++bought; });
		row.SetData(*group->records()[0]);
		EXPECT_EQ(row.yesGreenButton()->gameObject().activeSelf(), c.green);
		EXPECT_NE(row.yesGrayButton()->gameObject().activeSelf(), c.green);
		EXPECT_EQ(row.gameObject().GetComponentsInChildren<engine::Text>(true)[1]->text(), "3");

		Press(c.green ? *row.yesGreenButton() : *row.yesGrayButton());
		EXPECT_EQ(stars.count, c.left);
		EXPECT_EQ(bought, c.green ? 1 : 0);
		if (c.green) {
			EXPECT_FALSE(row.yesGreenButton()->gameObject().activeSelf()) << "the bought row turns gray";
			EXPECT_EQ(Requests(runtime, "star_spend"), 1);
		} else {
			// An ASSERT, not an EXPECT, because the next line indexes the first entry and must not
			// run on an empty list.
			ASSERT_EQ(popups.asked.size(), 1U);
			EXPECT_EQ(popups.asked[0], Kestrane::Infastructure::POPUP::PopupInfo);
		}
		// The runtime and the popups fake are shared by the cases. Without clearing, the sound
		// count of 1 in the third case would also include the second case's purchase.
		runtime.audio().ClearRequests();
		popups.asked.clear();
	}
}

TEST_F(QuestWidgetsTest, ABlockedRowOrOneWhoseStarsRanOutSellsNothing)
{
	MakeGiver({"a.1.1"}, 2);
	stars.count = 2;
	QuestTask& row = MakeRow();
	int bought = 0;
	row.OnBought.Add([&](QuestTask&) { ++bought; });
	row.SetData(*group->records()[0]);
	// The 2 stars cover the price of 2 here, so only the block can be what stops this purchase.
	row.Block();
	Press(*row.yesGreenButton());
	EXPECT_EQ(stars.count, 2);
	row.UnBlock();
	// The row was given its data when 2 stars were there, and the count is now set directly to 1.
	// The press itself therefore has to compare the stars with the price again, refuse, and leave
	// the gray button showing.
	stars.count = 1;
	Press(*row.yesGreenButton());
	EXPECT_EQ(bought, 0);
	EXPECT_EQ(stars.count, 1);
	EXPECT_TRUE(row.yesGrayButton()->gameObject().activeSelf());
}

TEST_F(QuestWidgetsTest, TheBadgeCountsTheOfferWhenTheStarsCoverItsFirstQuest)
{
	struct Case {
		int stars;
		int completed;
		bool shown;
		std::string text;
	};
	// Each quest costs 2. Two stars pay for only one quest, yet the badge says 5, because it
	// counts the quests on offer rather than those affordable. After the five a.1 quests are done,
	// a.2.1 is offered alone and the text is 1. With all six done, 9 stars still show nothing.
	for (const Case& c : {Case{0, 0, false, ""}, Case{2, 0, true, "5"}, Case{2, 5, true, "1"}, Case{9, 6, false, ""}}) {
		SCOPED_TRACE(std::to_string(c.stars) + " stars, " + std::to_string(c.completed) + " done");
		// A fresh save tree for each case, set before the giver is constructed, keeps one case's
		// completions out of the next.
		playerData.tree = std::make_shared<Services::SaveData>();
		MakeGiver({"a.1.1", "a.1.2", "a.1.3", "a.1.4", "a.1.5", "a.2.1"}, 2);
		for (int i = 0; i < c.completed; ++i)
			giver.MarkQuestAsCompleted(*group->records()[static_cast<std::size_t>(i)]);
		stars.count = c.stars;
		engine::GameObject& badge = runtime.CreateGameObject("Badge");
		auto& image = badge.AddComponent<engine::Image>();
		auto& text = runtime.CreateGameObject("Count", &badge.transform()).AddComponent<engine::Text>();
		auto& mark = badge.AddComponent<AvaibleQuestMark>(&image, &text);
		mark.Constrcut(giver, stars);
		mark.Refresh();
		EXPECT_EQ(image.enabled(), c.shown);
		EXPECT_EQ(text.enabled(), c.shown);
		if (c.shown) {
			EXPECT_EQ(text.text(), c.text);
		}
	}
}

TEST_F(QuestWidgetsTest, TheBadgeFollowsStarsAndCompletions)
{
	MakeGiver({"a.1.1"}, 1);
	engine::GameObject& badge = runtime.CreateGameObject("Badge");
	auto& image = badge.AddComponent<engine::Image>();
	auto& text = runtime.CreateGameObject("Count", &badge.transform()).AddComponent<engine::Text>();
	// Refresh is not called in this test, so the badge can only become right by reacting to the
	// star gain and to the completion.
	badge.AddComponent<AvaibleQuestMark>(&image, &text).Constrcut(giver, stars);
	stars.Add(3);
	EXPECT_TRUE(image.enabled());
	giver.MarkQuestAsCompleted(*group->records()[0]);
	EXPECT_FALSE(image.enabled()) << "the last quest bought hides the badge, stars or not";
}

TEST_F(QuestWidgetsTest, TheProgressBarShowsTheCompletedShare)
{
	MakeGiver({"a.1.1", "a.1.2", "a.1.3", "a.1.4"}, 1);
	engine::GameObject& bar = runtime.CreateGameObject("Bar");
	auto& slider = bar.AddComponent<engine::Slider>();
	auto& text = runtime.CreateGameObject("Text", &bar.transform()).AddComponent<engine::Text>();
	// Init comes before any completion, and the first step checks the bar without completing
	// anything, so Init itself has to show 0/4. Later steps complete one record each: at i = 2 the
	// second record is done, giving 2/4 and 0.5.
	bar.AddComponent<CompletedQuestProgressBar>(&text, &slider).Init(giver);
	struct Step {
		float value;
		const char* text;
	};
	const std::vector<Step> steps{{0.0F, "0/4"}, {0.25F, "1/4"}, {0.5F, "2/4"}, {0.75F, "3/4"}, {1.0F, "4/4"}};
	for (std::size_t i = 0; i < steps.size(); ++i) {
		SCOPED_TRACE(i);
		if (i > 0)
			giver.MarkQuestAsCompleted(*group->records()[i - 1]);
		EXPECT_FLOAT_EQ(slider.value(), steps[i].value);
		EXPECT_EQ(text.text(), steps[i].text);
	}
}

class QuestPopupFlowTest : public QuestWidgetsTest {
protected:
	// Work is done in the constructor body, after the base fixture's members and this class's own,
	// pool included, have been initialized.
	QuestPopupFlowTest()
	{
		MakeGiver({"a.1.1", "a.1.2", "a.1.3", "a.1.4", "a.1.5"}, 1);
		stars.count = 10;
		StarsEffectDisplayer::Settings settings;
		// The flow test adds this same 0.5 to its waiting time, so the two must change together.
		settings.moveTime = 0.5F;
		displayer = &runtime.CreateGameObject("Displayer").AddComponent<StarsEffectDisplayer>(settings);
		displayer->Constrcut(pool, *audio);
		engine::GameObject& root = runtime.CreateGameObject("PopupQuests");
		QuestPopup::Parts parts;
		for (int i = 0; i < 3; ++i) {
			QuestTask& row = MakeRow();
			row.transform().SetParent(&root.transform());
			parts.questTasks.push_back(&row);
		}
		parts.starCounter = &root;
		popup = &root.AddComponent<QuestPopup>(parts);
		popup->Init(giver, *displayer);
		// Records what the giver reports, in order, so tests can tell a missing completion from a
		// repeated one.
		giver.OnQuestCompleted().Add([this](int index) { completed.push_back(index); });
		runtime.Frame(1.0F / 60.0F);
	}

	FakeEffectPool pool{runtime};
	StarsEffectDisplayer* displayer = nullptr;
	QuestPopup* popup = nullptr;
	std::vector<int> completed;
};

TEST_F(QuestPopupFlowTest, ABuyBlocksTheRowsFliesAStarThenRecordsTheQuestAndCloses)
{
	const auto rows = popup->QuestTasks();
	ASSERT_EQ(rows.size(), 3U) << "five on offer, three rows";
	for (const auto* row : rows)
		EXPECT_TRUE(row->gameObject().activeSelf());

	Press(*rows[0]->yesGreenButton());
	EXPECT_EQ(stars.count, 9);
	// With 9 stars left and a price of 1 this row is affordable, so an unchanged count shows that
	// it is blocked.
	Press(*rows[1]->yesGreenButton());
	EXPECT_EQ(stars.count, 9) << "the other rows wait for the flight";
	EXPECT_EQ(pool.stars.size(), 1U);
	EXPECT_TRUE(completed.empty());

	// The popup may be destroyed while time runs. The Ref can be tested for that, whereas the raw
	// popup pointer must not be read afterwards.
	const engine::Ref<QuestPopup> closing(popup);
	// Covers the flight, the pause after it and a tenth of a second of margin for frame steps.
	runtime.RunFor(0.5F + StarsEffectDisplayer::WAIT_TO_FINISH_STAR_ANIMATION + 0.1F);
	EXPECT_EQ(completed, std::vector<int>{0});
	// Closing disposes the popup: it is gone, or at least no longer shown.
	EXPECT_FALSE(closing && closing->gameObject().activeSelf());
}

TEST_F(QuestPopupFlowTest, ClosingDuringTheFlightStillRecordsTheQuestOnce)
{
	Press(*popup->QuestTasks()[2]->yesGreenButton());
	popup->Close();
	// Checked before any time passes: Close has to record the pending quest itself. The two
	// seconds that follow outlast the flight and would expose a second recording.
	EXPECT_EQ(completed, std::vector<int>{2});
	runtime.RunFor(2.0F);
	EXPECT_EQ(completed, std::vector<int>{2});
}

}
