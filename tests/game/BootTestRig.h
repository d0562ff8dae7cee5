#pragma once
#include "content/GameContent.h"

#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/PreferenceStore.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <random>
#include <string>

namespace BootTest {

/// A temporary data folder that goes away with the test.
class TempDataDir final {
public:
	TempDataDir()
	{
		std::random_device seed;
		path = std::filesystem::temp_directory_path() / ("farm-boot-" + std::to_string(seed()) + std::to_string(seed()));
		std::filesystem::create_directories(path);
	}
	~TempDataDir()
	{
		std::error_code ignored;
		std::filesystem::remove_all(path, ignored);
	}
	TempDataDir(const TempDataDir&) = delete;
	TempDataDir& operator=(const TempDataDir&) = delete;

	/// Writes a preferences file holding one "Progress" text, as a previous run would have left it.
	void StoreProgress(const std::string& text) const
	{
		std::ofstream file(path / "preferences.json");
		file << nlohmann::json{{"Progress", text}}.dump();
	}
	[[nodiscard]] nlohmann::json ReadPreferences() const
	{
		std::ifstream file(path / "preferences.json");
		return nlohmann::json::parse(file, nullptr, false);
	}

	std::filesystem::path path;
};

inline engine::Clock::TimePoint StartMoment() { return *engine::Clock::ParseIso8601("2025-03-01T16:00:00Z"); }

/// One launch of the game through its real boot, with a fixed clock (UTC+02:00) and a given consent answer.
class Launch final {
public:
	explicit Launch(const TempDataDir& dir, double secondsAfterStart = 0.0, std::optional<bool> consent = true)
	{
		engine::RuntimeOptions options;
		options.dataDir = dir.path.string();
		runtime = std::make_unique<engine::Runtime>(options);
		runtime->clock().Fix(StartMoment(), 120);
		runtime->clock().Advance(secondsAfterStart);
		Kestrane::Content::GameContentOptions content;
		content.consentAnswer = consent;
		Kestrane::Content::InstallGame(*runtime, content);
		runtime->scenes().LoadNow(Kestrane::Content::FirstSceneName);
	}
	~Launch()
	{
		if (runtime)
			runtime->Shutdown();
	}

	/// Runs frames until the scene is active; returns the game seconds it took, or a negative value.
	double RunUntilScene(const std::string& name, int maxFrames = 60 * 20)
	{
		const double start = runtime->time().time();
		if (!runtime->RunUntil([&] { return runtime->scenes().activeSceneName() == name; }, maxFrames))
			return -1.0;
		return runtime->time().time() - start;
	}
	[[nodiscard]] nlohmann::json StoredProgress() const
	{
		return nlohmann::json::parse(runtime->preferences().GetString("Progress"), nullptr, false);
	}

	engine::LogCapture log;
	std::unique_ptr<engine::Runtime> runtime;
};

}
