#include "content/GameContent.h"

#include "engine/Runtime.h"
#include "engine/SceneManager.h"

namespace Kestrane::Content {

void InstallGame(engine::Runtime& runtime)
{
	runtime.scenes().Register(FirstSceneName, [](engine::SceneContext&) {});
}

}
