#pragma once
#include "engine/Event.h"
#include "engine/Math.h"

namespace Kestrane::GameLogic {

/// Stars flying into and out of the star counter.
class IStarsDisplayer {
public:
	virtual ~IStarsDisplayer() = default;
	/// Raised when a flight is over (every subscriber hears the end of every flight).
	[[nodiscard]] virtual engine::Event<>& OnFinished() = 0;
	/// Flies `count` stars from the screen's centre object to the world position `counter`.
	virtual void AddToCounter(int count, const engine::Vector3& counter) = 0;
	/// Flies `count` stars from the world position `counter` to the world position `to`.
	virtual void GetFromCounter(int count, const engine::Vector3& to, const engine::Vector3& counter) = 0;
};

}
