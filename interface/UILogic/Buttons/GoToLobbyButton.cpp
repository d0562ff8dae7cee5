/*
 * Passes a press on to the game behaviour, and does nothing until Construct has supplied it.
 */
#include "interface/UILogic/Buttons/GoToLobbyButton.h"

#include "framework/Infrastracture/IGameBehaviour.h"

#include "engine/DiContainer.h"

namespace Kestrane::GameLogic {

void GoToLobbyButton::Construct(Infastructure::IGameBehaviour& gameBehaviour) { _gameBehaviour = &gameBehaviour; }

void GoToLobbyButton::InjectDependencies(engine::DiContainer& container)
{
	// This override hides the base's injection, so the base must be called explicitly.
	ButtonWraper::InjectDependencies(container);
	container.Invoke(this, &GoToLobbyButton::Construct);
}

void GoToLobbyButton::OnClickHandler()
{
	if (_gameBehaviour != nullptr)
		_gameBehaviour->GoToLoby();
}

}
