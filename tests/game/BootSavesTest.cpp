// What the start and the shutdown write to the preferences file: each flush to disk is felt at start, so
// the first frame stores once, and what the player answered is on disk before the game goes on.
#include "BootTestRig.h"

#include "framework/SDK/Consent/ConsentDialog.h"

#include "engine/Component.h"
#include "engine/GameObject.h"

#include <gtest/gtest.h>

namespace {

using namespace BootTest;

nlohmann::json StoredProgressIn(const nlohmann::json& preferences)
{
	if (!preferences.is_object() || !preferences.contains("Progress"))
		return nullptr;
	return nlohmann::json::parse(preferences["Progress"].get<std::string>(), nullptr, false);
}

// Moves the clock on in its quit hook, which runs after the game's own.
class ClockMover final : public engine::Component {
public:
	explicit ClockMover(engine::Runtime& runtime) : _runtime(runtime) {}

protected:
	void OnApplicationQuit() override { _runtime.clock().Advance(5.0); }

private:
	engine::Runtime& _runtime;
};

TEST(BootSaves, TheFirstFrameOfAFirstStartWritesOnceWithTheAnswerAndTheProgress)
{
	TempDataDir dir;
	Launch game(dir);
	game.runtime->Frame(1.0F / 60.0F);
	EXPECT_EQ(game.runtime->preferences().fileWrites(), 1);
	const nlohmann::json stored = dir.ReadPreferences();
	EXPECT_EQ(stored.value("ConsentAccepted", ""), "1");
	const nlohmann::json progress = StoredProgressIn(stored);
	EXPECT_EQ(progress["IsFirstLoad"], false);
	EXPECT_EQ(progress["IsAcceptedGDPR"], true);

	// Leaving a minute later stores the progress (its close time) once more, as it stands at quit, and not
	// again as the objects go, though the clock moves on meanwhile.
	game.runtime->clock().Advance(60.0);
	game.runtime->CreateGameObject("Slow quit").AddComponent<ClockMover>(*game.runtime);
	game.runtime->Frame(1.0F / 60.0F);
	game.runtime->Shutdown();
	EXPECT_EQ(game.runtime->preferences().fileWrites(), 2);
	EXPECT_EQ(dir.ReadPreferences()["Progress"], game.runtime->preferences().GetString("Progress"));
}

TEST(BootSaves, NothingIsWrittenWhileTheDialogWaitsAndTheAnswerLandsAtOnce)
{
	struct Case {
		const char* name;
		// A previous run's progress, or none for a first start.
		std::optional<std::string> progress;
		bool accepted;
	};
	const Case cases[] = {
		{"first start, accepted", std::nullopt, true},
		{"first start, declined", std::nullopt, false},
		{"a returning player who was never asked",
			R"({"IsFirstLoad":false,"IsAcceptedGDPR":false,"Level":3,"EconomyData":{"Coins":40,"Stars":2}})", true},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.name);
		TempDataDir dir;
		if (c.progress)
			dir.StoreProgress(*c.progress);
		Launch game(dir, 0.0, std::nullopt);
		auto* dialog = game.runtime->TryFindObjectOfType<Kestrane::Infastructure::ConsentDialog>(true);
		ASSERT_NE(dialog, nullptr);
		dialog->SetAutomaticAnswer(std::nullopt);
		game.runtime->RunFrames(30);
		ASSERT_TRUE(dialog->IsAsking());
		EXPECT_EQ(game.runtime->preferences().fileWrites(), 0);
		if (!c.progress) {
			EXPECT_FALSE(std::filesystem::exists(dir.path / "preferences.json"));
		}

		dialog->Answer(c.accepted);
		game.runtime->Frame(1.0F / 60.0F);
		EXPECT_EQ(game.runtime->preferences().fileWrites(), 1);
		const nlohmann::json stored = dir.ReadPreferences();
		EXPECT_EQ(stored.value("ConsentAccepted", ""), c.accepted ? "1" : "0");
		const nlohmann::json progress = StoredProgressIn(stored);
		EXPECT_EQ(progress["IsAcceptedGDPR"], true);
		EXPECT_EQ(progress["IsFirstLoad"], false);
		if (c.progress) {
			EXPECT_EQ(progress["Level"], 3);
		}
	}
}

}
