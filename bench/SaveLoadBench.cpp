// Reading and writing the saved progress as it grows: a long-time player has many completed quests, and the
// game reads them all at start.
#include "content/GameContent.h"
#include "framework/Infrastracture/Services/Saving/SaveData.h"
#include "framework/Infrastracture/Services/Saving/SaveDataJson.h"

#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

using Kestrane::Infastructure::Services::SaveDataJson;

// A stored progress text with count completed quests, in completion order (not id order).
std::string ProgressWithCompletedQuests(int count)
{
	std::string quests;
	// Counts down so that the highest id comes first: a count of 3 gives "lobby.2.1":2,
	// "lobby.1.1":1, "lobby.0.1":0.
	for (int i = count - 1; i >= 0; --i)
		quests += (quests.empty() ? "\"lobby." : ",\"lobby.") + std::to_string(i) + ".1\":" + std::to_string(i);
	return R"({"EconomyData":{"Coins":0,"Stars":3},"QuestSaveData":{"CompletedQuests":{)" + quests +
		R"(}},"IsFirstLoad":false,"IsAcceptedGDPR":true})";
}

void ReadSaveText(benchmark::State& state)
{
	engine::Log::SetEchoToStderr(false);
	// Built once outside the loop, so the timing covers the parse and not the making of the text.
	const std::string text = ProgressWithCompletedQuests(static_cast<int>(state.range(0)));
	for (auto _ : state) {
		const auto read = SaveDataJson::FromText(text);
		benchmark::DoNotOptimize(read.saveData->QuestSaveData->CompletedQuests->size());
	}
	// N is the number of quests, which lets Complexity() fit how the time grows over the three
	// sizes.
	state.SetComplexityN(state.range(0));
}
BENCHMARK(ReadSaveText)->Arg(1'000)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond)->Complexity();

void WriteSaveText(benchmark::State& state)
{
	engine::Log::SetEchoToStderr(false);
	// Parsed once before timing starts; the loop then writes the same tree again and again.
	const auto tree = SaveDataJson::FromText(ProgressWithCompletedQuests(static_cast<int>(state.range(0)))).saveData;
	for (auto _ : state)
		benchmark::DoNotOptimize(SaveDataJson::ToText(tree).size());
	state.SetComplexityN(state.range(0));
}
BENCHMARK(WriteSaveText)->Arg(1'000)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond)->Complexity();

// The whole start: the preference file read, the progress parsed, the boot scene built and one frame run.
void BootWithCompletedQuests(benchmark::State& state)
{
	engine::Log::SetEchoToStderr(false);
	// The quest count is part of the folder name, so the sizes do not share a folder, and
	// leftovers of an earlier run are removed first.
	const auto dir = std::filesystem::temp_directory_path() / ("farm-bench-save-" + std::to_string(state.range(0)));
	std::filesystem::remove_all(dir);
	std::filesystem::create_directories(dir);
	// The progress is stored as a string inside the preferences JSON, so dump() escapes its quotes
	// and a boot has two layers to parse.
	const std::string preferences =
		nlohmann::json{{"Progress", ProgressWithCompletedQuests(static_cast<int>(state.range(0)))}}.dump();
	for (auto _ : state) {
		state.PauseTiming();
		// Every iteration starts from the same file, whatever the boot before it wrote. The
		// temporary stream closes at the end of this statement, so the file is complete before
		// timing resumes.
		std::ofstream(dir / "preferences.json") << preferences;
		state.ResumeTiming();
		engine::RuntimeOptions options;
		options.dataDir = dir.string();
		// Destroyed at the end of each pass while the clock runs, so the measured time includes
		// tearing the runtime down.
		engine::Runtime runtime(options);
		Kestrane::Content::GameContentOptions content;
		content.consentAnswer = true;
		Kestrane::Content::InstallGame(runtime, content);
		runtime.scenes().LoadNow(Kestrane::Content::FirstSceneName);
		runtime.Frame(1.0F / 60.0F);
		benchmark::DoNotOptimize(runtime.time().frameCount());
	}
	std::filesystem::remove_all(dir);
	state.SetComplexityN(state.range(0));
}
BENCHMARK(BootWithCompletedQuests)->Arg(1'000)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond)->Complexity();

}
