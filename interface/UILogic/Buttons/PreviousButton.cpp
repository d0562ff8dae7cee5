/*
 * A press moves the level index back and then loads, using two services handed over by injection.
 */
#include "interface/UILogic/Buttons/PreviousButton.h"

#include "framework/Infrastracture/IGameBehaviour.h"
#include "framework/Infrastracture/ILevelIndexChanger.h"

#include "engine/DiContainer.h"

namespace Kestrane::GameLogic {

void PreviousButton::Constrcut(Infastructure::IGameBehaviour& gameBehaviour, Infastructure::ILevelIndexChanger& levelIndexChanger)
{
	_gameBehaviour = &gameBehaviour;
	_levelIndexChanger = &levelIndexChanger;
}

void PreviousButton::InjectDependencies(engine::DiContainer& container)
{
	ButtonWraper::InjectDependencies(container);
	container.Invoke(this, &PreviousButton::Constrcut);
}

void PreviousButton::OnClickHandler()
{
	if (_levelIndexChanger == nullptr || _gameBehaviour == nullptr)
		return;
	// The index goes first so that the load comes after the change; swapped, the press would load
	// before the level had moved back.
	_levelIndexChanger->SetPreviousLevel();
	_gameBehaviour->LoadLevel();
}

}
