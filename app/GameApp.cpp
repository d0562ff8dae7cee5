#include "app/GameApp.h"

#include "content/GameContent.h"
#include "engine/Log.h"
#include "engine/PreferenceStore.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"

#include <atomic>
#include <csignal>
#include <filesystem>
#include <system_error>

namespace Kestrane::App {

namespace {

std::atomic<bool> quitSignal{false};

void OnQuitSignal(int) { quitSignal.store(true); }

constexpr float HeadlessFrameSeconds = 1.0F / 60.0F;

std::string PrepareDataDir(const AppOptions& options)
{
	std::filesystem::path dir = options.dataDir.empty() ? engine::PreferenceStore::DefaultDataDir()
														: std::filesystem::path(options.dataDir);
	std::error_code failure;
	std::filesystem::create_directories(dir, failure);
	if (failure)
		engine::Log::Error("Cannot create the data folder " + dir.string() + ": " + failure.message());
	return dir.string();
}

int RunHeadless(engine::Runtime& runtime, const AppOptions& options)
{
	int frames = 0;
	while (!runtime.quitRequested()) {
		// A signal or the frame budget quits through the same path as closing the window.
		if (quitSignal.load() || (options.frames >= 0 && frames >= options.frames)) {
			runtime.Quit();
			break;
		}
		runtime.Frame(HeadlessFrameSeconds);
		++frames;
	}
	return 0;
}

}

int RunGame(const AppOptions& options)
{
	const std::string dataDir = PrepareDataDir(options);
	engine::Log::OpenFile((std::filesystem::path(dataDir) / "farm-shuttle.log").string());
	std::signal(SIGINT, OnQuitSignal);
	std::signal(SIGTERM, OnQuitSignal);

	engine::RuntimeOptions runtimeOptions;
	runtimeOptions.dataDir = dataDir;
	runtimeOptions.seed = options.seedGiven ? options.seed : 1;
	engine::Runtime runtime(runtimeOptions);
	Content::InstallGame(runtime);

	const bool headless = true;
	if (headless && !options.headless)
		engine::Log::Info("No window backend in this build: running headless");
	engine::Log::Info("Farm Shuttle starting (data folder " + dataDir + ")");
	runtime.scenes().LoadNow(Content::FirstSceneName);
	const int code = RunHeadless(runtime, options);
	runtime.Shutdown();
	engine::Log::Info("Farm Shuttle stopped");
	engine::Log::CloseFile();
	return code;
}

}
