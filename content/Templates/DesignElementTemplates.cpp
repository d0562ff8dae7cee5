#include "content/Templates/DesignElementTemplates.h"

#include "content/Visuals/BarnLook.h"
#include "content/Visuals/BeltLook.h"
#include "content/Visuals/BoxLook.h"
#include "gameplay/Animal/LittleHouse/LittleHouseController.h"
#include "gameplay/Box/BoxRemover.h"
#include "gameplay/Conveyer/ConveyerController.h"

#include "engine/Catalogue.h"
#include "engine/GameObject.h"
#include "engine/Template.h"

namespace Kestrane::Content {

void DesignElementTemplates::Register(engine::Catalogue& catalogue)
{
	catalogue.Register("Box", engine::Template{"Box", [](engine::GameObject& root) {
		Visuals::BoxLook::Build(root.transform());
		root.AddComponent<GameLogic::BoxRemover>();
	}});
	catalogue.Register("LittleHouse", engine::Template{"LittleHouse", [](engine::GameObject& root) {
		Visuals::BarnLook::Build(root.transform());
		root.AddComponent<GameLogic::LittleHouseController>();
	}});
	catalogue.Register("Conveyor", engine::Template{"Conveyor", [](engine::GameObject& root) {
		Visuals::BeltLook::Build(root.transform(), 6.0F);
		root.AddComponent<GameLogic::ConveyerController>();
	}});
}

}
