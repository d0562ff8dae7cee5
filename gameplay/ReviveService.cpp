/*
 * Opens closed places and sets the level going again; Constrcut must have supplied both
 * collaborators first.
 */
#include "gameplay/ReviveService.h"

#include "gameplay/Animal/Placing/IPlacer.h"
#include "gameplay/LevelWinLose/ILevelStateChanger.h"

#include "engine/DiContainer.h"

namespace Kestrane::GameLogic {

void ReviveService::Constrcut(IPlacer& placer, ILevelStateChanger& levelStateChanger)
{
	_placer = &placer;
	_levelStateChanger = &levelStateChanger;
}

void ReviveService::InjectDependencies(engine::DiContainer& container) { container.Invoke(this, &ReviveService::Constrcut); }

// The limit matches the 2 places ReviveGame opens: with 1 left the answer is no.
bool ReviveService::IsAbleToRevive() { return _placer->ClosedPlacesCount() > 1; }

void ReviveService::ReviveGame()
{
	_placer->OpenClosedPlaces(2);
	_levelStateChanger->ChangeState(LevelState::Going);
}

}
