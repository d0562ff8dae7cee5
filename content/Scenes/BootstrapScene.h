#pragma once

namespace engine {
class Runtime;
}

namespace Kestrane::Content {

inline constexpr const char* BootstrapSceneName = "BootstrapScene";

/// The boot scene: the persistent project object is made by the project installer; the scene itself only shows the title until the first scene change.
void RegisterBootstrapScene(engine::Runtime& runtime);

}
