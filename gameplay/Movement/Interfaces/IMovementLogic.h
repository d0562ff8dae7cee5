#pragma once
#include "engine/Event.h"

namespace Kestrane::GameLogic {

/// One way of pushing a rigid body a little further on each tick. A strategy never ticks itself: its
/// owner calls MoveTick every frame or every physics step, and the step of that call is the one used.
class IMovementLogic {
public:
	virtual ~IMovementLogic() = default;

	/// Raised when the move has come to its end; subscribe and unsubscribe through it.
	[[nodiscard]] virtual engine::Event<>& DestinationReached() = 0;
	virtual void Stop() = 0;
	virtual void MoveTick() = 0;
};

}
