#pragma once
#include "engine/Event.h"

#include <string>

namespace Kestrane::Infastructure {

/// The heart regeneration countdown; it keeps counting for the time the game was closed.
class IHeartRegenService {
public:
	virtual ~IHeartRegenService() = default;
	/// Raised with the number of hearts earned.
	[[nodiscard]] virtual engine::Event<int>& OnIncreameantHearts() = 0;
	/// "mm:ss" to the next heart; empty while the countdown is held or idle.
	[[nodiscard]] virtual std::string LeftTimeToString() const = 0;
	virtual void Resume() = 0;
	virtual void Stop() = 0;
};

}
