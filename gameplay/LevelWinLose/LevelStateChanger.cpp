/*
 * Stores the level's state, logs each real change and then notifies the listeners.
 */
#include "gameplay/LevelWinLose/LevelStateChanger.h"

#include "engine/Log.h"

#include <string>

namespace Kestrane::GameLogic {

const char* ToString(LevelState state)
{
	switch (state) {
	case LevelState::Going: return "Going";
	case LevelState::Win: return "Win";
	case LevelState::TryRevive: return "TryRevive";
	case LevelState::Lose: return "Lose";
	}
	return "Unknown";
}

void LevelStateChanger::ChangeState(LevelState state)
{
	if (state == _state)
		return;
	// Stored before the event is raised, because listeners get no argument and read State
	// themselves.
	_state = state;
	engine::Log::Info(std::string("Current Level State: ") + ToString(state));
	_onStateChanged.Raise();
}

}
