#pragma once
#include "engine/Event.h"

namespace Kestrane::GameLogic {

class BusFacade;

/// The queue of at most two buses; the front one boards.
class IBusQueue {
public:
	virtual ~IBusQueue() = default;
	[[nodiscard]] virtual int Count() const = 0;
	/// The front bus, or null on an empty queue.
	[[nodiscard]] virtual BusFacade* CurrentBus() const = 0;
	[[nodiscard]] virtual engine::Event<>& OnBusRemovedFromQueue() = 0;
	[[nodiscard]] virtual engine::Event<>& OnCurrentBussChanged() = 0;
	virtual void AddBus(BusFacade& bus) = 0;
};

}
