#include "content/Scenes/LobbyScene.h"

#include "content/Scenes/PlaceholderScene.h"

#include "engine/Runtime.h"
#include "engine/SceneManager.h"

namespace Kestrane::Content {

void RegisterLobbyScene(engine::Runtime& runtime)
{
	runtime.scenes().Register(LobbySceneName, [](engine::SceneContext& scene) {
		BuildPlaceholderScene(scene.runtime, "Lobby", engine::Color::Hex(0xA8E0F7));
	});
}

}
