#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"

#include <vector>

namespace engine {
class GameObject;
class Runtime;
}
namespace Kestrane::Data::Quest {
class QuestGroupData;
}
namespace Kestrane::GameLogic {
class LobbyElementsOpener;
}

namespace Kestrane::Content {

/// The icon of each quest painted on the plot its piece will stand on, so a player sees what a quest builds
/// before buying it. An icon shows while its piece is not built; a built piece stands where it was.
class PlotQuestIcons final : public engine::Component {
public:
	PlotQuestIcons(GameLogic::LobbyElementsOpener* opener, std::vector<engine::GameObject*> icons);

protected:
	void LateUpdate() override;

private:
	engine::Ref<GameLogic::LobbyElementsOpener> _opener;
	std::vector<engine::Ref<engine::GameObject>> _icons;
};

/// One flat picture ("PlotIcon{index}") per quest on its plot's earth, under "PlotQuestIcons".
PlotQuestIcons& BuildPlotQuestIcons(
	engine::Runtime& runtime, const Data::Quest::QuestGroupData& quests, GameLogic::LobbyElementsOpener& opener);

}
