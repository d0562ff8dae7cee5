#pragma once

namespace engine {
class Runtime;
}

namespace Kestrane::Content {

inline constexpr const char* LobbySceneName = "LobbyScene";

/// The lobby scene. Its quests and lobby pieces come with the lobby's composition; until then it is a placeholder.
void RegisterLobbyScene(engine::Runtime& runtime);

}
