/*
 * Starts scene loads by name on a coroutine runner and reports their end through a callback, so
 * Load itself does not wait for the scene.
 */
#pragma once
#include "framework/Infrastracture/ISceneLoader.h"

#include "engine/Routine.h"

namespace engine {
class SceneManager;
}

namespace Kestrane::Infastructure {

class ICorountineRunner;

class SceneLoader final : public ISceneLoader {
public:
	SceneLoader(ICorountineRunner& corountineRunner, engine::SceneManager& scenes);

	[[nodiscard]] std::string CurrentScene() const override;
	void Load(const std::string& sceneName, std::function<void()> onLoaded) override;

private:
	engine::Routine LoadScene(std::string sceneName, std::function<void()> onLoaded);

	/* Neither reference is owned; both objects must outlive the loader. */
	ICorountineRunner& _corountineRunner;
	engine::SceneManager& _scenes;
};

}
