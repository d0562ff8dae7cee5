#pragma once
#include "tests/game/BootTestRig.h"

#include "gameplay/Animal/AnimalFacade.h"
#include "gameplay/LevelWinLose/ILevelStateChanger.h"
#include "gameplay/PlaceIdentifier/PlaceIdentifierHolder.h"

#include "engine/DiContainer.h"
#include "engine/GameObject.h"
#include "engine/ScriptDriver.h"
#include "engine/SceneManager.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace LevelPlay {

/// The real game booted to its level, with taps given as a finger would through the script driver.
class Rig final {
public:
	explicit Rig(const BootTest::TempDataDir& dir, Kestrane::Content::GameContentOptions content = {}) : _dir(dir)
	{
		engine::RuntimeOptions options;
		options.dataDir = dir.path.string();
		runtime = std::make_unique<engine::Runtime>(options);
		runtime->clock().Fix(BootTest::StartMoment(), 120);
		runtime->time().SetOneStepPerFrame(false);
		if (!content.consentAnswer)
			content.consentAnswer = true;
		Kestrane::Content::InstallGame(*runtime, content);
		runtime->scenes().LoadNow(Kestrane::Content::FirstSceneName);
	}
	~Rig()
	{
		if (runtime)
			runtime->Shutdown();
	}

	/// Runs until the level scene is up and every animal of the level stands in it.
	bool RunUntilLevel(int animals)
	{
		if (!runtime->RunUntil([&] { return runtime->scenes().activeSceneName() == "GameScene"; }, 60 * 30))
			return false;
		return runtime->RunUntil([&] { return static_cast<int>(Animals().size()) >= animals; }, 60 * 10);
	}

	[[nodiscard]] std::vector<Kestrane::GameLogic::AnimalFacade*> Animals() const
	{
		return runtime->FindObjectsOfType<Kestrane::GameLogic::AnimalFacade>();
	}

	/// A tap on the named object through the camera, as `tap-object` in a QA script; false when it failed.
	bool Tap(const std::string& name)
	{
		engine::ScriptDriver driver;
		if (!driver.LoadText("tap-object " + name + "\n"))
			return false;
		for (int frame = 0; frame < 10; ++frame) {
			const auto step = driver.Step(*runtime);
			if (step.status == engine::ScriptDriver::StepStatus::Failed) {
				ADD_FAILURE() << step.message;
				return false;
			}
			if (step.status == engine::ScriptDriver::StepStatus::Done)
				return true;
			runtime->Frame(1.0F / 60.0F);
		}
		return true;
	}

	[[nodiscard]] Kestrane::GameLogic::ILevelStateChanger* State() const
	{
		auto* scene = runtime->scenes().TryGetSceneContainer();
		return scene != nullptr ? scene->TryResolve<Kestrane::GameLogic::ILevelStateChanger>() : nullptr;
	}

	bool RunUntilState(Kestrane::GameLogic::LevelState state, float seconds = 30.0F)
	{
		return runtime->RunUntil([&] { return State() != nullptr && State()->State() == state; },
			static_cast<int>(seconds * 60.0F));
	}

	/// The local analytics record, one event name a line in the order sent.
	[[nodiscard]] std::vector<std::string> AnalyticsEvents() const
	{
		std::vector<std::string> events;
		std::ifstream file(_dir.path / "sdk_events.jsonl");
		std::string line;
		while (std::getline(file, line)) {
			const auto json = nlohmann::json::parse(line, nullptr, false);
			if (json.is_object() && json.value("sdk", "") == "analytics")
				events.push_back(json.value("event", "") + ":" +
					(json.contains("params") ? json["params"].value("levelNumber", "") : std::string()));
		}
		return events;
	}

	engine::LogCapture log;
	std::unique_ptr<engine::Runtime> runtime;

private:
	const BootTest::TempDataDir& _dir;
};

}
