// What a player feels at start: boot to the first frame (the very first one of the process, with nothing
// made yet, and later ones), the cost of a headless frame while the game flow runs from the boot scene
// onwards, and of one in the settled lobby.
#include "content/GameContent.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace {

std::filesystem::path FreshDataDir(int run)
{
	const auto dir = std::filesystem::temp_directory_path() / ("farm-bench-" + std::to_string(run));
	std::filesystem::remove_all(dir);
	return dir;
}

void BootToFirstFrame(benchmark::State& state)
{
	engine::Log::SetEchoToStderr(false);
	static int run = 0;
	for (auto _ : state) {
		engine::RuntimeOptions options;
		options.dataDir = FreshDataDir(run++).string();
		engine::Runtime runtime(options);
		Kestrane::Content::GameContentOptions content;
		content.consentAnswer = true;
		Kestrane::Content::InstallGame(runtime, content);
		runtime.scenes().LoadNow(Kestrane::Content::FirstSceneName);
		runtime.Frame(1.0F / 60.0F);
		benchmark::DoNotOptimize(runtime.time().frameCount());
	}
}
// Registered first and run once: the process has made nothing yet (sounds, tables, caches).
BENCHMARK(BootToFirstFrame)->Name("BootToFirstFrameCold")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BootToFirstFrame)->Unit(benchmark::kMillisecond);

void HeadlessFrameThroughTheGameFlow(benchmark::State& state)
{
	engine::Log::SetEchoToStderr(false);
	engine::RuntimeOptions options;
	options.dataDir = FreshDataDir(-1).string();
	engine::Runtime runtime(options);
	Kestrane::Content::GameContentOptions content;
	content.consentAnswer = true;
	Kestrane::Content::InstallGame(runtime, content);
	runtime.scenes().LoadNow(Kestrane::Content::FirstSceneName);
	for (auto _ : state)
		runtime.Frame(1.0F / 60.0F);
	state.counters["frames"] = static_cast<double>(runtime.time().frameCount());
}
BENCHMARK(HeadlessFrameThroughTheGameFlow)->Unit(benchmark::kMicrosecond);

void HeadlessLobbyFrame(benchmark::State& state)
{
	engine::Log::SetEchoToStderr(false);
	engine::RuntimeOptions options;
	options.dataDir = FreshDataDir(-2).string();
	Kestrane::Content::GameContentOptions content;
	content.consentAnswer = true;
	// The first run of a player goes straight into the first level; the next one starts in the lobby.
	for (const char* scene : {"GameScene", "LobbyScene"}) {
		auto runtime = std::make_unique<engine::Runtime>(options);
		Kestrane::Content::InstallGame(*runtime, content);
		runtime->scenes().LoadNow(Kestrane::Content::FirstSceneName);
		if (!runtime->RunUntil([&] { return runtime->scenes().activeSceneName() == scene; }, 3000)) {
			state.SkipWithError(("the game flow never reached " + std::string(scene)).c_str());
			return;
		}
		// Let the entrance tweens and the curtain finish.
		runtime->RunFor(5.0F);
		if (std::string_view(scene) == "GameScene")
			continue;
		for (auto _ : state)
			runtime->Frame(1.0F / 60.0F);
	}
}
BENCHMARK(HeadlessLobbyFrame)->Unit(benchmark::kMicrosecond);

}
