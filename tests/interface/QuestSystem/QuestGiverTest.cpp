/*
 * Drives a quest giver over a fake save service and fake player data, checking which stage it
 * offers and how completions are recorded, announced and saved. Make has to run before the giver
 * is used, since it hands over the quest group and a tree holding the earlier completions. From
 * there a completion takes one of two paths. MarkQuestAsCompleted records and announces it but
 * leaves the tree alone until the next save, while RecordPurchase saves at once and leaves the
 * announcement to a later MarkQuestAsCompleted.
 */
#include "interface/QuestSystem/QuestGiver.h"

#include "tests/interface/InterfaceTestKit.h"

#include <gtest/gtest.h>

namespace {

using namespace InterfaceTestKit;
using Kestrane::GameLogic::QuestGiver;

// Kept apart from the fixture so that the table test can build a fresh one for each case. The
// giver is declared last and is therefore destroyed first, while the fakes and the group it was
// given still exist.
struct Rig {
	void Make(const std::vector<std::string>& ids, Services::CompletedQuestDictionary completed = {})
	{
		group = Group(ids);
		playerData.tree->QuestSaveData = std::make_shared<Services::QuestSaveData>();
		// The dictionary is copied, so nothing done to the tree can reach the caller's table of
		// cases.
		playerData.tree->QuestSaveData->CompletedQuests = std::make_shared<Services::CompletedQuestDictionary>(completed);
		giver.Constrcut(saveLoad, playerData, *group);
	}
	// Ids are returned in the order GetQuests gives them, so comparing the vectors checks the
	// order as well as the contents.
	[[nodiscard]] std::vector<std::string> Offer() const
	{
		std::vector<std::string> ids;
		for (const auto* quest : giver.GetQuests())
			ids.push_back(quest->id);
		return ids;
	}

	FakeSaveLoadService saveLoad;
	FakePlayerData playerData;
	std::shared_ptr<QuestGroupData> group;
	QuestGiver giver;
};

class QuestGiverTest : public ::testing::Test, protected Rig {};

TEST_F(QuestGiverTest, TheFirstOpenQuestInListOrderPicksTheStageOnOffer)
{
	struct Case {
		const char* name;
		std::vector<std::string> ids;
		Services::CompletedQuestDictionary completed;
		std::vector<std::string> offer;
	};
	// The number beside a completed id is its position in the list. In the second case a.1.1 and
	// a.1.2 are done, so the first open quest is a.2.1 and stage 2 goes on offer, although a.1.3
	// of stage 1 is still open. Once a.2.1 is done too, a.1.3 is the first open one and stage 1
	// returns.
	const std::vector<Case> cases{
		{"nothing done", {"a.1.1", "a.1.2", "a.2.1", "a.1.3"}, {}, {"a.1.1", "a.1.2", "a.1.3"}},
		{"list order beats stage number", {"a.1.1", "a.1.2", "a.2.1", "a.1.3"}, {{"a.1.1", 0}, {"a.1.2", 1}}, {"a.2.1"}},
		{"then the stage left behind", {"a.1.1", "a.1.2", "a.2.1", "a.1.3"}, {{"a.1.1", 0}, {"a.1.2", 1}, {"a.2.1", 2}},
			{"a.1.3"}},
		{"all done", {"a.1.1", "b.2.1"}, {{"a.1.1", 0}, {"b.2.1", 1}}, {}},
		{"any prefix", {"x.3.1", "y.3.2", "z.4.1"}, {}, {"x.3.1", "y.3.2"}},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.name);
		Rig fresh;
		fresh.Make(c.ids, c.completed);
		EXPECT_EQ(fresh.Offer(), c.offer);
		// An empty offer has to be tested first, because front() on an empty vector is undefined;
		// with nothing left open the expected stage is -1.
		EXPECT_EQ(fresh.giver.FindCurrentStage(), c.offer.empty() ? -1 : QuestGiver::GetStageFromId(c.offer.front()));
	}
}

TEST_F(QuestGiverTest, ACompletionIsKeptWithItsIndexAnnouncedOnceAndReachesTheTreeWithTheNextSave)
{
	Make({"a.1.1", "a.1.2", "a.2.1"});
	std::vector<int> announced;
	giver.OnQuestCompleted().Add([&](int index) { announced.push_back(index); });

	giver.MarkQuestAsCompleted(*group->records()[1]);
	// The repeat must neither announce again nor raise the count.
	giver.MarkQuestAsCompleted(*group->records()[1]);

	// The announced number is the quest's position in the group, here 1 for a.1.2, and not a
	// number taken from its id.
	EXPECT_EQ(announced, std::vector<int>{1});
	EXPECT_EQ(giver.CompletedQuests(), (Services::CompletedQuestDictionary{{"a.1.2", 1}}));
	EXPECT_EQ(giver.CompletedQuestCount(), 1);
	EXPECT_EQ(giver.MaxQuests(), 3);
	EXPECT_EQ(saveLoad.saves, 0) << "completing saves nothing by itself";
	EXPECT_EQ(playerData.tree->QuestSaveData->CompletedQuests->size(), 0U)
		<< "the tree read at start is not changed under its holder";

	saveLoad.Save();
	ASSERT_TRUE(saveLoad.tree->QuestSaveData && saveLoad.tree->QuestSaveData->CompletedQuests);
	EXPECT_EQ(*saveLoad.tree->QuestSaveData->CompletedQuests, (Services::CompletedQuestDictionary{{"a.1.2", 1}}));
}

TEST_F(QuestGiverTest, APurchaseIsStoredAtOnceAndAnnouncedOnceWhenItsFlightEnds)
{
	Make({"a.1.1", "a.1.2", "a.2.1"});
	std::vector<int> announced;
	giver.OnQuestCompleted().Add([&](int index) { announced.push_back(index); });

	giver.RecordPurchase(*group->records()[2]);
	ASSERT_TRUE(saveLoad.tree->QuestSaveData && saveLoad.tree->QuestSaveData->CompletedQuests);
	EXPECT_TRUE(saveLoad.tree->QuestSaveData->CompletedQuests->contains("a.2.1"));
	EXPECT_EQ(saveLoad.saves, 1) << "the purchase is saved with the stars it cost";
	EXPECT_TRUE(announced.empty()) << "the lobby hears of it when the star has flown";

	// The purchase has already put a.2.1 among the completions, yet the first mark must still
	// announce it. Being recorded and being announced are therefore two separate facts for the
	// giver to keep.
	giver.MarkQuestAsCompleted(*group->records()[2]);
	giver.MarkQuestAsCompleted(*group->records()[2]);
	EXPECT_EQ(announced, std::vector<int>{2});
	giver.RecordPurchase(*group->records()[2]);
	EXPECT_EQ(saveLoad.saves, 1) << "a quest bought already is not bought again";
}

TEST_F(QuestGiverTest, CompletionsKeepTheirOrder)
{
	// The quest with index 2 is there from the start, then 1 and 0 are added. The expected result
	// runs against both id and index order, so a container that sorts its keys would fail here.
	Make({"a.1.1", "a.1.2", "a.1.3"}, {{"a.1.3", 2}});
	giver.RecordPurchase(*group->records()[1]);
	giver.MarkQuestAsCompleted(*group->records()[0]);
	std::vector<std::string> order;
	for (const auto& [id, index] : giver.CompletedQuests())
		order.push_back(id);
	EXPECT_EQ(order, (std::vector<std::string>{"a.1.3", "a.1.2", "a.1.1"}));
}

TEST_F(QuestGiverTest, AQuestOutsideTheGroupIsNotRecorded)
{
	Make({"a.1.1"});
	QuestData stranger;
	// The id has the usual form but is not in the group, so it has no index that could be stored
	// or announced.
	stranger.id = "a.9.9";
	int announced = 0;
	giver.OnQuestCompleted().Add([&](int) { ++announced; });
	giver.MarkQuestAsCompleted(stranger);
	EXPECT_EQ(giver.CompletedQuestCount(), 0);
	EXPECT_EQ(announced, 0);
}

TEST_F(QuestGiverTest, RegistersAsReaderWriterUntilDisposedAndWritesACopyIntoAnyTree)
{
	Make({"a.1.1", "a.1.2"});
	// The giver gets the save service in Make, so one writer here means that Constrcut registered
	// it.
	EXPECT_EQ(saveLoad.writers.size(), 1U);

	// A tree from an old or damaged text without the quest part keeps the completions made so far and gets
	// the part on writing.
	giver.MarkQuestAsCompleted(*group->records()[0]);
	Services::SaveData old;
	giver.ReadSaveData(old);
	EXPECT_EQ(giver.CompletedQuestCount(), 1);
	// The tree has no quest part at this point, so writing must create both the part and its
	// dictionary.
	giver.WriteSaveData(old);
	ASSERT_TRUE(old.QuestSaveData && old.QuestSaveData->CompletedQuests);
	EXPECT_EQ(*old.QuestSaveData->CompletedQuests, (Services::CompletedQuestDictionary{{"a.1.1", 0}}));

	// What was written is a copy: a later completion waits for the next write.
	giver.MarkQuestAsCompleted(*group->records()[1]);
	EXPECT_EQ(old.QuestSaveData->CompletedQuests->size(), 1U);

	// Reading a tree with its own completions takes them in place of the ones held.
	Services::SaveData other;
	other.QuestSaveData = std::make_shared<Services::QuestSaveData>();
	other.QuestSaveData->CompletedQuests =
		std::make_shared<Services::CompletedQuestDictionary>(Services::CompletedQuestDictionary{{"a.1.2", 1}});
	giver.ReadSaveData(other);
	// Before the read a.1.1 and a.1.2 were both held; merging instead of replacing would leave two
	// entries.
	EXPECT_EQ(giver.CompletedQuests(), (Services::CompletedQuestDictionary{{"a.1.2", 1}}));

	giver.Dispose();
	EXPECT_TRUE(saveLoad.writers.empty());
}

}
