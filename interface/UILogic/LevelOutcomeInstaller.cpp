/*
 * Binds the level's popup facade, its outcome state and both outcome handlers into the container
 * it is given.
 */
#include "interface/UILogic/LevelOutcomeInstaller.h"

#include "interface/UILogic/LevelOutcome.h"
#include "interface/UILogic/LoseOutcomeHandler.h"
#include "interface/UILogic/Popup/PopupServiceLevelFacade.h"
#include "interface/UILogic/WinOutcomeHandler.h"

#include "engine/DiContainer.h"

#include <memory>

namespace Kestrane::GameLogic {

void LevelOutcomeInstaller::InstallBindings(engine::DiContainer& container)
{
	container.BindSingle<PopupServiceLevelFacade, IPopupServiceLevelFacade>();
	// The container owns this object; LoseOutcomeHandler looks it up with TryResolve and, with
	// none bound, would skip its check for an outcome already taken.
	container.BindOwned(std::make_unique<LevelOutcome>());
	container.BindSingle<WinOutcomeHandler, IWinOutComeHandler, WinOutcomeHandler>(true);
	container.BindSingle<LoseOutcomeHandler, ILoseOutcomeHandler, LoseOutcomeHandler>(true);
}

}
