// The level's frame cost headless: the largest shipped level while its animals walk out and board, and a
// stress level of 200 animals with the buses that seat them, both through the real game.
#include "content/GameContent.h"
#include "gameplay/Animal/AnimalFacade.h"
#include "gameplay/Animal/AnimalClickHandler.h"
#include "gameplay/Animal/Utils/IAnimalIsFreeChecking.h"
#include "gameplay/Bus/BusFacade.h"
#include "gameplay/Bus/BusQueue/Interfaces/IBusQueue.h"
#include "gameplay/IPuzzleZone.h"
#include "gameplay/LevelWinLose/ILevelStateChanger.h"
#include "gameplay/PlaceIdentifier/PlaceIdentifierHolder.h"
#include "framework/Infrastracture/ILevelIndexChanger.h"
#include "engine/DiContainer.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/PreferenceStore.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"

#include <nlohmann/json.hpp>

#include <benchmark/benchmark.h>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

fs::path Folder(const std::string& name)
{
	const fs::path dir = fs::temp_directory_path() / ("farm-level-bench-" + name);
	fs::remove_all(dir);
	fs::create_directories(dir);
	return dir;
}

// A progress whose level index is `level`, so the first Play of the boot flow lands on it.
void StoreProgress(const fs::path& dataDir, int level)
{
	const std::string progress = R"({"HealthData":{"Count":5,"LastCloseTime":"2025-03-01T18:00:00+02:00",)"
		R"("RemainingTimeForNextHeart":1800.0},"EconomyData":{"Coins":0,"Stars":0},"IsFirstLoad":true,)"
		R"("IsAcceptedGDPR":true,"Level":)" + std::to_string(level) + "}";
	std::ofstream(dataDir / "preferences.json") << nlohmann::json{{"Progress", progress}}.dump();
}

// 200 animals of five kinds and three coats on a grid, every one free (rows face away from each other's
// lanes), and 67 buses that seat them.
fs::path StressAssets()
{
	const fs::path assets = Folder("stress-assets");
	fs::copy(Kestrane::Content::AssetsDir(), assets, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
	nlohmann::json animals = nlohmann::json::array();
	nlohmann::json buses = nlohmann::json::array();
	const char* kinds[] = {"Cow", "Pig", "Lamb", "Chicken", "Horse"};
	const char* coats[] = {"First", "Second", "Third"};
	for (int i = 0; i < 201; ++i) {
		const int identity = (i / 3) % 15;
		nlohmann::json id = {{"TextureIdentifier", coats[identity % 3]}, {"TypeIdentifier", kinds[identity / 3]}};
		const float x = -13.0F + 1.3F * static_cast<float>(i % 20);
		const float z = -6.0F + 1.3F * static_cast<float>(i / 20);
		animals.push_back({{"PlaceIdentifier", id}, {"Positon", {{"x", x}, {"y", 0}, {"z", z}}},
			{"Quaternion", {{"x", 0}, {"y", 0}, {"z", 0}, {"w", 1}}}, {"IsHiding", false}});
		if (i % 3 == 0)
			buses.push_back({{"PlaceIdentifier", id}});
	}
	const nlohmann::json level = {{"IsHardLevel", false}, {"_animalsSpawnData", animals}, {"_busSpawnData", buses},
		{"_littleHouseSpawnData", nlohmann::json::array()}, {"_conveyerSpawnData", nlohmann::json::array()}};
	std::ofstream(assets / "levels" / "Level_01.json") << level.dump();
	return assets;
}

struct Game {
	std::unique_ptr<engine::Runtime> runtime;

	Game(const std::string& name, int level, const std::string& assetsDir)
	{
		engine::Log::SetEchoToStderr(false);
		const fs::path data = Folder(name);
		StoreProgress(data, level);
		engine::RuntimeOptions options;
		options.dataDir = data.string();
		runtime = std::make_unique<engine::Runtime>(options);
		Kestrane::Content::GameContentOptions content;
		content.consentAnswer = true;
		content.assetsDir = assetsDir;
		Kestrane::Content::InstallGame(*runtime, content);
		runtime->scenes().LoadNow(Kestrane::Content::FirstSceneName);
		runtime->RunUntil([&] { return runtime->scenes().activeSceneName() == "GameScene"; }, 60 * 30);
		runtime->RunFor(4.0F);
	}
	~Game() { runtime->Shutdown(); }

	// Taps every animal once, as a player tapping fast would; the free ones walk out.
	void TapAll()
	{
		for (auto* animal : runtime->FindObjectsOfType<Kestrane::GameLogic::AnimalFacade>())
			if (animal->ClickHandler() != nullptr)
				animal->ClickHandler()->OnClick();
	}
};

void LargestShippedLevelFrame(benchmark::State& state)
{
	Game game("largest", 4, "");
	game.TapAll();
	for (auto _ : state)
		game.runtime->Frame(1.0F / 60.0F);
	state.counters["animals"] =
		static_cast<double>(game.runtime->FindObjectsOfType<Kestrane::GameLogic::AnimalFacade>().size());
}
BENCHMARK(LargestShippedLevelFrame)->Unit(benchmark::kMicrosecond);

void StressLevelFrame(benchmark::State& state)
{
	Game game("stress", 0, StressAssets().string());
	game.TapAll();
	for (auto _ : state)
		game.runtime->Frame(1.0F / 60.0F);
	state.counters["animals"] =
		static_cast<double>(game.runtime->FindObjectsOfType<Kestrane::GameLogic::AnimalFacade>().size());
}
BENCHMARK(StressLevelFrame)->Unit(benchmark::kMicrosecond);

// Game seconds the level checker simulates per wall second: shipped levels played headless from their start by
// a tap on a free animal (the boarding bus's identity first) whenever the level has been still for a moment.
void CheckerGameSecondsPerWallSecond(benchmark::State& state)
{
	using namespace Kestrane::GameLogic;
	Game game("checker", 0, "");
	int level = 15;
	double simulated = 0.0;
	for (auto _ : state) {
		auto& index = game.runtime->projectContainer().Resolve<Kestrane::Infastructure::ILevelIndexChanger>();
		index.UpdateLevel(level - index.Level());
		level = level == 39 ? 15 : level + 1;
		game.runtime->scenes().LoadNow("GameScene");
		auto& scene = *game.runtime->scenes().TryGetSceneContainer();
		for (int frame = 0; frame < 60 * 120; ++frame) {
			game.runtime->Frame(1.0F / 60.0F);
			simulated += 1.0 / 60.0;
			if (scene.Resolve<ILevelStateChanger>().State() != LevelState::Going)
				break;
			if (frame < 120 || frame % 45 != 0)
				continue;
			const BusFacade* bus = scene.Resolve<IBusQueue>().CurrentBus();
			AnimalFacade* pick = nullptr;
			for (AnimalFacade* animal : scene.Resolve<IPuzzleZone>().AnimalInZone()) {
				if (!scene.Resolve<IAnimalIsFreeChecking>().CheckIsAnimalFree(*animal->CollisionHandler()))
					continue;
				const bool wanted = bus != nullptr && PlaceIdentifier::AreIdentifiersEqual(animal->PlaceIdentifierHolder()->PlaceIdentifier(),
					bus->PlaceIdentifierHolder()->PlaceIdentifier());
				if (pick == nullptr || wanted)
					pick = animal;
				if (wanted)
					break;
			}
			if (pick != nullptr)
				pick->ClickHandler()->OnClick();
		}
	}
	state.counters["game_s_per_wall_s"] = benchmark::Counter(simulated, benchmark::Counter::kIsRate);
}
BENCHMARK(CheckerGameSecondsPerWallSecond)->Unit(benchmark::kMillisecond)->Iterations(25)->UseRealTime();

}
