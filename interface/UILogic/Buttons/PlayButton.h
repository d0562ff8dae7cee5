#pragma once
#include "framework/Popup/ButtonWraper.h"

#include "engine/Task.h"

namespace Kestrane::Infastructure {
class IGameBehaviour;
class IHearthService;
class IVibroService;
namespace Services {
class ISaveLoadService;
}
}

namespace Kestrane::GameLogic {

class IPopupServiceLobbyFacade;

/// The lobby's play button: starts the current level while a heart is left (saving the progress on
/// the way), otherwise opens the out-of-lives popup. Starting a level costs no heart.
class PlayButton final : public Infastructure::ButtonWraper {
public:
	void Construct(Infastructure::IGameBehaviour& gameBehaviour, Infastructure::Services::ISaveLoadService& saveLoadService,
		Infastructure::IHearthService& hearthService, IPopupServiceLobbyFacade& popupServiceLobbyFacade,
		Infastructure::IVibroService& vibroService);
	void InjectDependencies(engine::DiContainer& container) override;

protected:
	void OnClickHandler() override;

private:
	engine::Task<void> Play();

	Infastructure::IGameBehaviour* _gameBehaviour = nullptr;
	Infastructure::Services::ISaveLoadService* _saveLoadService = nullptr;
	Infastructure::IHearthService* _hearthService = nullptr;
	IPopupServiceLobbyFacade* _popupServiceLobbyFacade = nullptr;
	Infastructure::IVibroService* _vibroService = nullptr;
};

}
