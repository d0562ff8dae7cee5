#pragma once
#include "gameplay/LevelWinLose/LevelState.h"

#include "engine/Event.h"

namespace Kestrane::GameLogic {

/// Holds and announces the level's state; listeners read State when it changes.
class ILevelStateChanger {
public:
	virtual ~ILevelStateChanger() = default;
	[[nodiscard]] virtual LevelState State() const = 0;
	[[nodiscard]] virtual engine::Event<>& OnStateChanged() = 0;
	/// A change to the current state is ignored silently.
	virtual void ChangeState(LevelState state) = 0;
};

}
