#pragma once

namespace engine {
class GameObject;
class Runtime;
}

namespace Kestrane::Content {

/// The lobby HUD's coin counter, settings button and the "Coming Soon" tabs, on `panel`.
void BuildLobbyWidgets(engine::GameObject& panel);

/// The first-visit tutorial: a hand over the quest button, drawn above the quest popup.
void BuildLobbyTutorial(engine::Runtime& runtime, engine::GameObject& questButton);

}
