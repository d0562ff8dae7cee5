/*
 * Injection stores the game behaviour, and a press asks it to load without touching the level
 * index; before injection a press does nothing.
 */
#include "interface/UILogic/Buttons/RestartButton.h"

#include "framework/Infrastracture/IGameBehaviour.h"

#include "engine/DiContainer.h"

namespace Kestrane::GameLogic {

void RestartButton::Constrcut(Infastructure::IGameBehaviour& gameBehaviour) { _gameBehaviour = &gameBehaviour; }

void RestartButton::InjectDependencies(engine::DiContainer& container)
{
	ButtonWraper::InjectDependencies(container);
	container.Invoke(this, &RestartButton::Constrcut);
}

void RestartButton::OnClickHandler()
{
	if (_gameBehaviour != nullptr)
		_gameBehaviour->LoadLevel();
}

}
