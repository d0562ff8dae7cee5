/*
 * Advances the level index and then loads the level; a press does nothing unless both injected
 * services are present.
 */
#include "interface/UILogic/Buttons/NextButton.h"

#include "framework/Infrastracture/IGameBehaviour.h"
#include "framework/Infrastracture/ILevelIndexChanger.h"

#include "engine/DiContainer.h"

namespace Kestrane::GameLogic {

void NextButton::Construct(Infastructure::ILevelIndexChanger& levelIndexChanger, Infastructure::IGameBehaviour& gameBehaviour)
{
	_levelIndexChanger = &levelIndexChanger;
	_gameBehaviour = &gameBehaviour;
}

void NextButton::InjectDependencies(engine::DiContainer& container)
{
	ButtonWraper::InjectDependencies(container);
	container.Invoke(this, &NextButton::Construct);
}

void NextButton::OnClickHandler()
{
	if (_levelIndexChanger == nullptr || _gameBehaviour == nullptr)
		return;
	// LoadLevel takes no index, so the new one has to be set before the call.
	_levelIndexChanger->SetNextLevel();
	_gameBehaviour->LoadLevel();
}

}
