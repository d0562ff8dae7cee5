#include "content/Scenes/GameScene.h"

#include "content/Scenes/PlaceholderScene.h"

#include "engine/Runtime.h"
#include "engine/SceneManager.h"

namespace Kestrane::Content {

void RegisterGameScene(engine::Runtime& runtime)
{
	runtime.scenes().Register(GameSceneName, [](engine::SceneContext& scene) {
		BuildPlaceholderScene(scene.runtime, "Level", engine::Color::Hex(0x9AD7F0));
	});
}

}
