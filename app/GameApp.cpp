/*
 * Takes parsed options to an exit code. RunGame finds the assets, then either does one of two tool
 * jobs or lets RunGameWith set up signals, data folder, log, runtime, content and start scene, in
 * that order. Frames then run headless or in a window, and in both modes one FrameGate is asked
 * before each frame whether to go on. A setup that cannot start returns 2, and a failed script
 * gives 1.
 */
#include "app/GameApp.h"

#include "app/DisplayCheck.h"
#include "app/QuietConsole.h"
#include "content/AssetsLocation.h"
#include "content/GameContent.h"
#include "content/Qa/RenderTestScene.h"
#include "content/Scenes/GameScene.h"
#include "content/Visuals/IconAtlas.h"
#include "content/Visuals/IconSheet.h"
#include "engine/Log.h"
#include "engine/PreferenceStore.h"
#include "engine/Runtime.h"
#include "engine/ScriptDriver.h"
#include "engine/SceneManager.h"

#ifdef FARM_HAS_WINDOW
#include "sdl/WindowBackend.h"
#endif

#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <system_error>

namespace Kestrane::App {

namespace {

// A signal handler receives no context, so the flag is global. The handler only sets it, and
// FrameGate acts on it before the next frame; a signal during setup therefore ends the run before
// its first frame.
std::atomic<bool> quitSignal{false};

void OnQuitSignal(int) { quitSignal.store(true); }

constexpr float HeadlessFrameSeconds = 1.0F / 60.0F;

std::string PrepareDataDir(const AppOptions& options)
{
	std::filesystem::path dir =
		options.dataDir.empty() ? engine::PreferenceStore::DefaultDataDir() : std::filesystem::path(options.dataDir);
	std::error_code failure;
	// A failure is logged but does not stop the run: the path is returned all the same.
	std::filesystem::create_directories(dir, failure);
	if (failure)
		engine::Log::Error("Cannot create the data folder " + dir.string() + ": " + failure.message());
	return dir.string();
}

// Runs before every frame, headless or windowed: signals, the frame budget and the script decide
// whether the game goes on. Quitting takes the same path as closing the window.
class FrameGate final {
public:
	// Keeps references, so the runtime and the options must outlive the gate. RunGameWith declares
	// it after both.
	FrameGate(engine::Runtime& runtime, const AppOptions& options) : _runtime(runtime), _options(options) {}

	bool LoadScript()
	{
		// Having no script counts as success; false means that a script was asked for and could
		// not be loaded.
		if (_options.scriptPath.empty())
			return true;
		_hasScript = _script.LoadFile(_options.scriptPath);
		if (!_hasScript)
			engine::Log::Error("Script " + _options.scriptPath + " not loaded: " + _script.lastError());
		return _hasScript;
	}
	void SetScreenshot(engine::ScriptDriver::ScreenshotCallback callback) { _script.SetScreenshotCallback(std::move(callback)); }

	bool BeforeFrame()
	{
		// _frames counts the frames already allowed. With "--frames 3" the calls see 0, 1 and 2
		// and pass, and the fourth stops; with 0 no frame runs, and -1 switches the limit off.
		if (quitSignal.load() || (_options.frames >= 0 && _frames >= _options.frames))
			return Stop();
		if (_hasScript) {
			// The script steps ahead of the frame it belongs to. A finished script stops the run
			// with the exit code still 0.
			const auto result = _script.Step(_runtime);
			if (result.status == engine::ScriptDriver::StepStatus::Failed) {
				engine::Log::Error("Script failed: " + result.message);
				_exitCode = 1;
				return Stop();
			}
			if (result.status == engine::ScriptDriver::StepStatus::Done)
				return Stop();
		}
		++_frames;
		return !_runtime.quitRequested();
	}
	[[nodiscard]] int exitCode() const { return _exitCode; }

private:
	bool Stop()
	{
		// Besides ending the run, this lets RunInWindow tell a run that was stopped from a window
		// that never opened.
		_runtime.Quit();
		return false;
	}

	engine::Runtime& _runtime;
	const AppOptions& _options;
	engine::ScriptDriver _script;
	std::int64_t _frames = 0;
	int _exitCode = 0;
	bool _hasScript = false;
};

int RunHeadless(engine::Runtime& runtime, FrameGate& gate)
{
	// Each frame advances the game by a fixed 1/60 second whatever the wall clock says, so 60
	// frames are one game second.
	while (gate.BeforeFrame())
		runtime.Frame(HeadlessFrameSeconds);
	return gate.exitCode();
}

int RunInWindow(engine::Runtime& runtime, FrameGate& gate, const AppOptions& options)
{
#ifdef FARM_HAS_WINDOW
	engine::sdl::WindowOptions window;
	window.width = options.windowWidth;
	window.height = options.windowHeight;
	window.screenshotPath = options.screenshotPath;
	// The 64-bit frame budget is clamped to int: 100 frames give 100, and without a positive
	// budget the picture is due after 60.
	window.screenshotAfterFrames =
		options.frames > 0 ? static_cast<int>(std::min<std::int64_t>(options.frames, std::numeric_limits<int>::max())) : 60;
	gate.SetScreenshot([](const std::string& path) { return engine::sdl::SaveScreenshot(path); });
	const int code = engine::sdl::RunWindowed(runtime, window, [&gate] { return gate.BeforeFrame(); });
	// The headless fallback is reached only when the window code is non-zero, no screenshot was
	// asked for and nobody has quit. A non-zero window code wins over the gate's. The fallback
	// reuses the same gate, so its frame count and script carry on.
	if (code == 0 || !options.screenshotPath.empty() || runtime.quitRequested())
		return code != 0 ? code : gate.exitCode();
	engine::Log::Warning("No window could be opened: running headless");
#else
	(void)options;
	engine::Log::Info("No window backend in this build: running headless");
#endif
	return RunHeadless(runtime, gate);
}

std::string SceneList(engine::Runtime& runtime)
{
	std::string list;
	for (const std::string& name : runtime.scenes().sceneNames())
		list += (list.empty() ? "" : ", ") + name;
	return list;
}

// A windowed start with nowhere to show the window runs headless, or stops when only a window can do the job.
// Returns false when the run must stop.
bool ChooseHeadless(AppOptions& options)
{
#ifdef FARM_HAS_WINDOW
	if (options.headless)
		return true;
	const auto reason = MissingDisplayReason();
	if (!reason)
		return true;
	if (!options.screenshotPath.empty()) {
		engine::Log::Error(*reason +
			": --screenshot needs a window; run the game under a virtual display "
			"(xvfb-run -a farm-shuttle ...)");
		return false;
	}
	engine::Log::Warning(*reason + ": running headless");
	options.headless = true;
#else
	(void)options;
#endif
	return true;
}

// Takes the options by value because ChooseHeadless may switch headless on, and the later branches
// must see that.
int RunGameWith(AppOptions options, const std::string& assetsDir)
{
	// Handlers first: once the log file exists, a signal already takes the quit path.
	std::signal(SIGINT, OnQuitSignal);
	std::signal(SIGTERM, OnQuitSignal);
	const std::string dataDir = PrepareDataDir(options);
	engine::Log::OpenFile((std::filesystem::path(dataDir) / "farm-shuttle.log").string());
	if (!ChooseHeadless(options))
		return 2;

	engine::RuntimeOptions runtimeOptions;
	runtimeOptions.dataDir = dataDir;
	// Without --seed the seed is the fixed 1, not a random one.
	runtimeOptions.seed = options.seedGiven ? options.seed : 1;
	engine::Runtime runtime(runtimeOptions);
	Content::GameContentOptions contentOptions;
	contentOptions.assetsDir = assetsDir;
	contentOptions.consentAnswer = options.consentAnswer;
	// The level's QA scene is the game with tooled levels: the run starts as the game does, and every level
	// the game flow opens (first start, Play, next level) carries the QA tools.
	const bool levelQa = options.startScene == Content::LevelQaSceneName;
	contentOptions.levelQaTools = levelQa;
	Content::InstallGame(runtime, contentOptions);
	Content::RegisterQaScenes(runtime);

	engine::Log::Info("Farm Shuttle starting (data folder " + dataDir + ", assets " + assetsDir + ")");
	if (options.headless && !options.screenshotPath.empty())
		engine::Log::Warning("--screenshot needs the window; no picture is written when running headless");
	const std::string startScene =
		options.startScene.empty() || levelQa ? std::string(Content::FirstSceneName) : options.startScene;
	// Checked after both the game and the QA scenes are registered, so either kind of name is
	// accepted and listed.
	if (!runtime.scenes().HasScene(startScene)) {
		engine::Log::Error("There is no scene named \"" + startScene + "\"; the scenes are: " + SceneList(runtime));
		return 2;
	}
	// The project installer is replaced by an empty one, which has to happen before LoadNow. The
	// test uses the scene really being loaded, so level QA, which starts at the first scene, is
	// judged by that name.
	if (Content::IsQaScene(startScene))
		runtime.scenes().SetProjectInstaller({});
	FrameGate gate(runtime, options);
	if (!gate.LoadScript())
		return 2;
	runtime.scenes().LoadNow(startScene);
	const int code = options.headless ? RunHeadless(runtime, gate) : RunInWindow(runtime, gate, options);
	runtime.Shutdown();
	engine::Log::Info("Farm Shuttle stopped");
	return code;
}

}

int RunGame(const AppOptions& options)
{
	const Content::AssetsLocation assets = Content::LocateAssets();
	if (assets.dir.empty()) {
		engine::Log::Error(Content::MissingAssetsMessage(assets));
		return 2;
	}
	// syncSheet holds two entries or none. If both tool options are given, the sheet sync wins;
	// neither job opens the log file or starts the runtime.
	if (options.syncSheet.size() == 2)
		return Content::RunSheetSync(assets.dir, options.syncSheet[0], options.syncSheet[1]);
	if (!options.iconSheetPath.empty())
		return Content::Visuals::WriteIconSheet(Content::Visuals::SpritesDir(assets.dir), options.iconSheetPath) ? 0 : 1;

	const QuietConsole console;
	const int code = RunGameWith(options, assets.dir);
	// The runtime is already destroyed here, so what it logs while going down comes before the
	// file closes. The early returns of RunGameWith pass through here too.
	engine::Log::CloseFile();
	return code;
}

}
