/*
 * Keeps a level's data and parents and passes them to the initializer when the state is entered.
 */
#include "gameplay/LevelInitialzer/LevelInititalizeState.h"

#include "gameplay/LevelInitialzer/ILevelInitializer.h"

namespace Kestrane::GameLogic {

// Leaves both parents null, in which case LevelInitialzer creates root objects of its own.
LevelInititalizeState::LevelInititalizeState(ILevelInitializer& levelInitializer, Data::LevelData levelData)
	: _levelInitializer(&levelInitializer), _levelData(std::move(levelData))
{
}

// Delegates first, so the parents are assigned over their null defaults.
LevelInititalizeState::LevelInititalizeState(ILevelInitializer& levelInitializer, Data::LevelData levelData,
	engine::Transform* animalParent, engine::Transform* busParent)
	: LevelInititalizeState(levelInitializer, std::move(levelData))
{
	_animalParent = animalParent;
	_busParent = busParent;
}

void LevelInititalizeState::Enter() { _levelInitializer->InitializeLevel(_levelData, _animalParent, _busParent); }

}
