#pragma once
#include "engine/Event.h"

namespace Kestrane::GameLogic {

class AnimalFacade;

/// The flying saucer that lifts a chosen animal onto a free waiting place.
class IUFOController {
public:
	virtual ~IUFOController() = default;
	/// The animal being carried, from the lift until just after it has been set down (still set while
	/// OnAnimalPlaced is raised); null otherwise.
	[[nodiscard]] virtual AnimalFacade* PickedAnimal() const = 0;
	/// An animal was chosen and the saucer is on its way to it.
	[[nodiscard]] virtual engine::Event<>& OnAnimalChosen() = 0;
	/// The carried animal has been set down on its place.
	[[nodiscard]] virtual engine::Event<>& OnAnimalPlaced() = 0;
	/// A pick is under way: further choices are ignored.
	[[nodiscard]] virtual bool IsBusy() const = 0;
};

}
