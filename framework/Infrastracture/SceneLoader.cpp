/*
 * Loads a scene in a coroutine that checks the operation once a frame and calls onLoaded when it
 * is done. The callback is not called when no operation could be started or when a later load
 * superseded this one.
 */
#include "framework/Infrastracture/SceneLoader.h"

#include "framework/Infrastracture/ICorountineRunner.h"

#include "engine/SceneManager.h"

namespace Kestrane::Infastructure {

const char* SceneNameText(SceneName scene)
{
	switch (scene) {
	case SceneName::EditorScene:
		return "EditorScene";
	case SceneName::BootstrapScene:
		return "BootstrapScene";
	case SceneName::GameScene:
		return "GameScene";
	case SceneName::LobbyScene:
		return "LobbyScene";
	}
	// Reached only by a value outside the enumerators, such as one cast from an integer.
	return "";
}

SceneLoader::SceneLoader(ICorountineRunner& corountineRunner, engine::SceneManager& scenes)
	: _corountineRunner(corountineRunner), _scenes(scenes)
{
}

std::string SceneLoader::CurrentScene() const { return _scenes.activeSceneName(); }

void SceneLoader::Load(const std::string& sceneName, std::function<void()> onLoaded)
{
	_corountineRunner.StartCoroutine(LoadScene(sceneName, std::move(onLoaded)));
}

// Both parameters are taken by value so that the coroutine keeps its own copies across frames; a
// reference could dangle once Load has returned.
engine::Routine SceneLoader::LoadScene(std::string sceneName, std::function<void()> onLoaded)
{
	const auto operation = _scenes.LoadAsync(sceneName);
	if (!operation)
		co_return;
	// A later load that replaced this one never completes it; its own caller is told instead.
	while (!operation->isDone) {
		if (operation->superseded)
			co_return;
		co_await engine::NextFrame{};
	}
	if (onLoaded)
		onLoaded();
}

}
