#pragma once

namespace engine {
class DiContainer;
}
namespace Kestrane::Data::Quest {
class QuestGroupData;
}

namespace Kestrane::GameLogic {

class StarsEffectDisplayer;

/// The lobby scene's bindings: the stars display, the popup facade, the quest giver and the quests.
class LobbyBootstrapInstaller final {
public:
	void InstallBindings(engine::DiContainer& container);

	Data::Quest::QuestGroupData* questGroupData = nullptr;
	StarsEffectDisplayer* starsDisplayer = nullptr;
};

}
