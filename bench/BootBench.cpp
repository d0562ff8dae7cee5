// What a player feels at start: boot to the first frame, and the cost of a headless frame while the
// game flow runs from the boot scene into the level scene.
#include "content/GameContent.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"

#include <benchmark/benchmark.h>
#include <filesystem>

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
	int run = 0;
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

}
