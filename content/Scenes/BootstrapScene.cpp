/*
 * Registers the boot scene under its name, with a builder that passes a title and a colour to the
 * shared placeholder.
 */
#include "content/Scenes/BootstrapScene.h"

#include "content/Scenes/PlaceholderScene.h"

#include "engine/Runtime.h"
#include "engine/SceneManager.h"

namespace Kestrane::Content {

void RegisterBootstrapScene(engine::Runtime& runtime)
{
	runtime.scenes().Register(BootstrapSceneName, [](engine::SceneContext& scene) {
		BuildPlaceholderScene(scene.runtime, "Farm Shuttle", engine::Color::Hex(0x8FD3F4));
	});
}

}
