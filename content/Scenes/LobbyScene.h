#pragma once

namespace engine {
class Runtime;
}

namespace Kestrane::Content {

inline constexpr const char* LobbySceneName = "LobbyScene";

/// The lobby scene: the farm yard with one building piece per quest, the star counter and the quest button.
void RegisterLobbyScene(engine::Runtime& runtime);

}
