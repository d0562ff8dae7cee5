/*
 * Checks how SaveLoadService moves the progress between the preference store, the holder of the
 * current tree and the registered participants. Construction reads the stored text at once, so a
 * test must fill the store before it calls MakeService. Save needs a tree in the holder, lets the
 * writers change it in turn and then stores it, while Load passes it to the readers. The tests
 * also cover the cases where stored text must stay untouched and where registrations and the
 * service end in different orders.
 */
#include "framework/Infrastracture/Services/Saving/ISaveReader.h"
#include "framework/Infrastracture/Services/Saving/PersistancePlayerDataService.h"
#include "framework/Infrastracture/Services/Saving/SaveData.h"
#include "framework/Infrastracture/Services/Saving/SaveLoadService.h"
#include "framework/Infrastracture/Services/Saving/SaveRegistration.h"

#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/PreferenceStore.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

using namespace Kestrane::Infastructure::Services;

// Records its calls in a journal shared with the test. Each write also raises Level by one, so the
// stored level tells how many write calls reached the tree.
struct Participant final : ISaveReaderWriter {
	std::vector<std::string>* journal = nullptr;
	std::string name;
	void ReadSaveData(SaveData&) override { journal->push_back("read " + name); }
	void WriteSaveData(SaveData& data) override
	{
		journal->push_back("write " + name);
		data.Level += 1;
	}
};

class SaveLoadServiceTest : public ::testing::Test {
protected:
	SaveLoadServiceTest() : store("") { clock.Fix(*engine::Clock::ParseIso8601("2025-01-02T03:04:05Z"), 0); }

	// Kept apart from the fixture's constructor so that a test can first put text into the store.
	SaveLoadService& MakeService()
	{
		service.emplace();
		service->Constrcut(holder, store, clock);
		return *service;
	}

	engine::Clock clock;
	engine::PreferenceStore store;
	PersistancePlayerDataService holder;
	// Declared after the clock, store and holder it is given, so it is destroyed before them.
	std::optional<SaveLoadService> service;
	engine::LogCapture log;
};

TEST_F(SaveLoadServiceTest, FreshInstallStoresNullAtOnceAndGivesNoTree)
{
	SaveLoadService& saves = MakeService();
	EXPECT_EQ(store.GetString("Progress"), "null");
	EXPECT_EQ(saves.GetSavableData(), nullptr);
}

TEST_F(SaveLoadServiceTest, UnreadableTextIsKeptAsideAndNotOverwritten)
{
	store.SetString("Progress", "{\"Level\": 3,");
	SaveLoadService& saves = MakeService();
	EXPECT_EQ(saves.GetSavableData(), nullptr);
	ASSERT_FALSE(saves.keptAsideKey().empty());
	EXPECT_EQ(store.GetString(saves.keptAsideKey()), "{\"Level\": 3,");
	EXPECT_EQ(store.GetString("Progress"), "{\"Level\": 3,");
	EXPECT_TRUE(log.Contains(engine::LogLevel::Error, saves.keptAsideKey()));
}

// Registering twice means being called twice: a, b, a take Level from 0 to 3. UnRegister removes a
// single entry, the earliest, so the readers left are b and then a.
TEST_F(SaveLoadServiceTest, SaveAsksWritersInOrderThenStoresTheTree)
{
	SaveLoadService& saves = MakeService();
	std::vector<std::string> journal;
	Participant a;
	a.journal = &journal;
	a.name = "a";
	Participant b = a;
	b.name = "b";
	saves.Register(static_cast<ISaveReaderWriter*>(&a));
	saves.Register(static_cast<ISaveReaderWriter*>(&b));
	saves.Register(static_cast<ISaveReaderWriter*>(&a));
	holder.SetSaveData(std::make_shared<SaveData>());
	saves.Save();
	EXPECT_EQ(journal, (std::vector<std::string>{"write a", "write b", "write a"}));
	EXPECT_NE(store.GetString("Progress").find("\"Level\":3"), std::string::npos);
	journal.clear();
	saves.UnRegister(static_cast<ISaveReaderWriter*>(&a));
	saves.Load();
	EXPECT_EQ(journal, (std::vector<std::string>{"read b", "read a"}));
	EXPECT_TRUE(log.Contains("Data Saved"));
	EXPECT_TRUE(log.Contains("Data Loaded"));
}

// The holder has no tree yet, so saving must not replace the stored level 4 with null.
TEST_F(SaveLoadServiceTest, SaveBeforeTheProgressIsLoadedKeepsTheStoredText)
{
	store.SetString("Progress", "{\"Level\":4}");
	SaveLoadService& saves = MakeService();
	saves.Save();
	EXPECT_EQ(store.GetString("Progress"), "{\"Level\":4}");
}

TEST_F(SaveLoadServiceTest, RegistrationEndsWithItsParticipantAndSurvivesTheService)
{
	SaveLoadService& saves = MakeService();
	std::vector<std::string> journal;
	{
		Participant scoped;
		scoped.journal = &journal;
		// Declared after its participant, so it is destroyed first and unregisters while the
		// participant still exists.
		SaveRegistration registration;
		registration.Register(saves, static_cast<ISaveReaderWriter*>(&scoped));
		EXPECT_EQ(saves.writerCount(), 1U);
	}
	EXPECT_EQ(saves.writerCount(), 0U);
	EXPECT_EQ(saves.readerCount(), 0U);

	Participant outliving;
	outliving.journal = &journal;
	SaveRegistration registration;
	registration.Register(saves, static_cast<ISaveReaderWriter*>(&outliving));
	service.reset();
	EXPECT_FALSE(registration.registered());
	// Releasing after the service is gone must be a harmless call.
	registration.Release();
}

}
