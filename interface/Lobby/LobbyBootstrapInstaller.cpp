/*
 * Registers what the lobby's objects are injected with: ready instances for the stars display and
 * quest group, container-made singles for the rest.
 */
#include "interface/Lobby/LobbyBootstrapInstaller.h"

#include "interface/QuestSystem/QuestGiver.h"
#include "interface/UILogic/Counters/StarsEffectDisplayer.h"
#include "interface/UILogic/Popup/PopupServiceLobbyFacade.h"
#include "framework/Data/Quest/QuestGroupData.h"

#include "engine/DiContainer.h"
#include "engine/Log.h"

namespace Kestrane::GameLogic {

void LobbyBootstrapInstaller::InstallBindings(engine::DiContainer& container)
{
	// Without a display, IStarsDisplayer just stays unbound; a missing quest group is logged as an
	// error.
	if (starsDisplayer != nullptr)
		container.BindInstance<IStarsDisplayer>(*starsDisplayer);
	container.BindSingle<PopupServiceLobbyFacade, IPopupServiceLobbyFacade>();
	container.BindSingle<QuestGiver, QuestGiver, IQuestGiver>();
	if (questGroupData != nullptr)
		container.BindInstance<Data::Quest::QuestGroupData>(*questGroupData);
	else
		engine::Log::Error("The lobby has no quest group");
}

}
