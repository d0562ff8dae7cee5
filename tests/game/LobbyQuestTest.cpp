/*
 * Buys the first quest on offer and checks that the payment, the completion and the lobby piece
 * belong together on screen, in memory and in the save. One test lets the star flight finish; the
 * other two end the game during it, by a quit and by killing a child process. Those two share the
 * helpers below: store a save, buy, end the game, then launch again on the same directory and
 * compare with the Purchase that was noted.
 */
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
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <csignal>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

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
	// Elements follow quest order: the completed lobby.1.1 is element 0 and the quest bought below
	// is element 1.
	EXPECT_TRUE(opener->Element(0)->IsShown()) << "the saved completion stands";
	EXPECT_FALSE(opener->Element(1)->IsShown());

	engine::GameObject* lobbyBar = runtime.TryFind("CompletedQuestProgressBarInjected");
	ASSERT_NE(lobbyBar, nullptr) << "the lobby shows its own quest progress";
	const auto* barText = lobbyBar->TryGetComponentInChildren<engine::Text>();
	ASSERT_NE(barText, nullptr);
	// The total comes from the quest data, so adding quests does not break the test. With 12
	// quests the bar would read "1/12" and then "2/12".
	const std::string all = std::to_string(runtime.projectContainer().Resolve<Kestrane::Data::Quest::QuestGroupData>().size());
	EXPECT_EQ(barText->text(), "1/" + all);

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
	// Id and price are copied now because the popup and its rows are gone by the time the save is
	// checked.
	const std::string id = row->QuestData()->id;
	const int price = row->QuestData()->price;
	EXPECT_EQ(id, "lobby.1.2");
	engine::Transform* tick = row->transform().TryFind("BoughtTick");
	ASSERT_NE(tick, nullptr);
	EXPECT_FALSE(tick->gameObject().activeSelf()) << "an unbought row shows no tick";
	row->yesGreenButton()->gameObject().GetComponent<engine::Button>().OnPointerClick();
	// The stars drop within the click, before another frame runs, while the popup stays until the
	// star flight is over.
	EXPECT_EQ(stars.Count(), 3 - price);
	EXPECT_TRUE(tick->gameObject().activeSelf()) << "a bought row shows its tick, not only the grey button";

	runtime.RunFor(4.0F);
	EXPECT_EQ(runtime.TryFindObjectOfType<QuestPopup>(), nullptr) << "the popup closes after the star flight";
	EXPECT_TRUE(opener->Element(1)->IsShown());
	EXPECT_EQ(barText->text(), "2/" + all);

	runtime.Quit();
	// A frame runs after Quit so that the game can act on it before the save is read.
	runtime.Frame(1.0F / 60.0F);
	const auto stored = game.StoredProgress();
	// The stored number is the place in the completion order: lobby.1.1 has 0, so this quest gets
	// 1.
	EXPECT_EQ(stored["QuestSaveData"]["CompletedQuests"][id], 1);
	EXPECT_EQ(stored["EconomyData"]["Stars"], 3 - price);
}

// A player with 3 stars and the first quest done, as the purchase tests start.
void StoreThreeStarsAndTheFirstQuest(const TempDataDir& dir)
{
	dir.StoreProgress(R"({"EconomyData":{"Coins":0,"Stars":3},"QuestSaveData":{"CompletedQuests":{"lobby.1.1":0}},)"
					  R"("IsFirstLoad":false,"IsAcceptedGDPR":true})");
}

// Holds copies, not pointers into the popup, so it outlives the game it came from. An empty id
// means that nothing was bought.
struct Purchase {
	std::string id;
	int price = 0;
};

// Opens the quest popup from the lobby and presses the first row's buy button, as a finger would.
Purchase BuyTheFirstQuestOnOffer(Launch& game)
{
	engine::Runtime& runtime = *game.runtime;
	// The function returns a value, so it cannot use ASSERT, which needs a void function. It
	// records the failure and returns an empty Purchase for the caller's id check to catch.
	EXPECT_GE(game.RunUntilScene("LobbyScene"), 0.0);
	runtime.RunFor(4.0F);
	engine::GameObject* questButton = runtime.TryFind("QuestButton");
	if (questButton == nullptr) {
		ADD_FAILURE() << "no quest button in the lobby";
		return {};
	}
	questButton->GetComponent<engine::Button>().OnPointerClick();
	if (!runtime.RunUntil([&] { return runtime.TryFindObjectOfType<QuestPopup>() != nullptr; }, 120)) {
		ADD_FAILURE() << "the quest popup did not open";
		return {};
	}
	runtime.Frame(1.0F / 60.0F);
	Kestrane::GameLogic::QuestTask* row = runtime.TryFindObjectOfType<QuestPopup>()->QuestTasks().at(0);
	const Purchase bought{row->QuestData()->id, row->QuestData()->price};
	row->yesGreenButton()->gameObject().GetComponent<engine::Button>().OnPointerClick();
	// Returns straight after the click with the star flight still ahead, so the caller decides how
	// the game ends.
	return bought;
}

// The next launch finds the stars spent, the quest completed and its lobby piece built.
void ExpectThePurchaseKept(const TempDataDir& dir, const Purchase& bought)
{
	// A new game on the same directory knows only what the previous one stored.
	Launch again(dir);
	ASSERT_GE(again.RunUntilScene("LobbyScene"), 0.0);
	again.runtime->RunFor(1.0F);
	auto& stars = again.runtime->projectContainer().Resolve<Kestrane::Infastructure::IStarCurrency>();
	EXPECT_EQ(stars.Count(), 3 - bought.price);
	auto* opener = again.runtime->TryFindObjectOfType<LobbyElementsOpener>(true);
	ASSERT_NE(opener, nullptr);
	EXPECT_TRUE(opener->Element(1)->IsShown()) << "the bought quest's piece stands";
	const auto stored = again.StoredProgress();
	EXPECT_EQ(stored["QuestSaveData"]["CompletedQuests"][bought.id], 1);
	EXPECT_EQ(stored["QuestSaveData"]["CompletedQuests"].begin().key(), "lobby.1.1") << "completion order";
}

TEST(LobbyQuest, QuittingDuringTheStarFlightKeepsTheQuestThatWasPaidFor)
{
	TempDataDir dir;
	StoreThreeStarsAndTheFirstQuest(dir);
	Purchase bought;
	{
		// The block destroys the first game before the second launch opens the same directory.
		Launch game(dir);
		bought = BuyTheFirstQuestOnOffer(game);
		ASSERT_EQ(bought.id, "lobby.1.2");
		// Five frames are about 0.08 seconds, which leaves the star flight unfinished when Quit
		// comes.
		for (int frame = 0; frame < 5; ++frame)
			game.runtime->Frame(1.0F / 60.0F);
		game.runtime->Quit();
		game.runtime->Frame(1.0F / 60.0F);
	}
	ExpectThePurchaseKept(dir, bought);
}

// The game runs in a child process that is killed outright 5 frames after the purchase: nothing of its
// own gets to run on the way out, so only what was stored at the purchase counts.
TEST(LobbyQuest, AKillDuringTheStarFlightKeepsTheQuestThatWasPaidFor)
{
	TempDataDir dir;
	StoreThreeStarsAndTheFirstQuest(dir);
	// The child sends the purchase through this pipe, since its memory is not shared with the
	// parent. Entry 0 is the reading end and entry 1 the writing end.
	int ready[2];
	ASSERT_EQ(pipe(ready), 0);
	// The fork comes before any Launch exists, so the game lives in the child alone. The child
	// leaves only by _exit or by the kill, so it never runs this test's destructors.
	const pid_t child = fork();
	ASSERT_GE(child, 0);
	if (child == 0) {
		close(ready[0]);
		Launch game(dir);
		const Purchase bought = BuyTheFirstQuestOnOffer(game);
		for (int frame = 0; frame < 5; ++frame)
			game.runtime->Frame(1.0F / 60.0F);
		// A price of 2 would give "lobby.1.2 2". A failed purchase sends an empty id, which the
		// parent's id check rejects.
		const std::string report = bought.id + " " + std::to_string(bought.price) + "\n";
		if (write(ready[1], report.data(), report.size()) != static_cast<ssize_t>(report.size()))
			_exit(3);
		// Keep the flight going until the kill arrives.
		for (;;)
			game.runtime->Frame(1.0F / 60.0F);
	}
	// The parent has to close its own writing end. Otherwise a child that died early would never
	// cause an end of file, and the poll would wait its full two minutes.
	close(ready[1]);
	pollfd wait{ready[0], POLLIN, 0};
	// Poll also returns 1 when the child closes the pipe without writing. The read then gives 0,
	// and the length check below fails.
	const bool reported = poll(&wait, 1, 120'000) == 1;
	char text[128] = {};
	const ssize_t length = reported ? read(ready[0], text, sizeof text - 1) : 0;
	close(ready[0]);
	// The kill and the wait come before the checks on the report, so a failed check leaves no game
	// running. Waiting also makes sure that the child is gone before the next launch reads its
	// directory.
	kill(child, SIGKILL);
	int status = 0;
	ASSERT_EQ(waitpid(child, &status, 0), child);
	ASSERT_GT(length, 0) << "the game did not reach the purchase";
	// A child that ended by itself would prove nothing, so the status must show death by this
	// signal.
	ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
	Purchase bought;
	const std::string line(text, static_cast<std::size_t>(length));
	// The first space separates id from price, and stoi stops at the newline after the number.
	bought.id = line.substr(0, line.find(' '));
	bought.price = std::stoi(line.substr(line.find(' ') + 1));
	ASSERT_EQ(bought.id, "lobby.1.2");
	ExpectThePurchaseKept(dir, bought);
}

}
