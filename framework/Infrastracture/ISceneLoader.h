#pragma once
#include <functional>
#include <string>

namespace Kestrane::Infastructure {

/// The scenes by their names; EditorScene is never loaded.
enum class SceneName { EditorScene = -1, BootstrapScene = 0, GameScene = 1, LobbyScene = 2 };
[[nodiscard]] const char* SceneNameText(SceneName scene);

class ISceneLoader {
public:
	virtual ~ISceneLoader() = default;
	/// The name of the engine's active scene at the time of the call.
	[[nodiscard]] virtual std::string CurrentScene() const = 0;
	/// Loads the scene asynchronously in single mode and calls onLoaded (if any) when it has loaded.
	virtual void Load(const std::string& sceneName, std::function<void()> onLoaded) = 0;
};

}
