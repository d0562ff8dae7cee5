/*
 * Binds each condition under its own class and under its marker interface, so either type can be
 * used to resolve it.
 */
#include "gameplay/LevelStateLogicBootstraper.h"

#include "gameplay/LevelWinLose/LoseCondition.h"
#include "gameplay/LevelWinLose/WinCondition.h"

#include "engine/DiContainer.h"

namespace Kestrane::GameLogic {

void LevelStateLogicBootstraper::InstallBindings(engine::DiContainer& container)
{
	container.BindSingle<WinCondition, WinCondition, IWinCondition>();
	container.BindSingle<LoseCondition, LoseCondition, ILoseCondition>();
}

}
