#pragma once
#include "content/GameContent.h"

#include "engine/SceneManager.h"

namespace Kestrane::Content {

/// The persistent project object as the editor made it: the project installers, the game behaviour, the
/// loading curtain, the consent dialog, the popup and audio objects, and the feature unlocker; running the
/// installers binds the project scope in its fixed order.
[[nodiscard]] engine::SceneBuilder MakeProjectInstaller(const GameContentOptions& options);

}
