#pragma once

namespace Kestrane::GameLogic {

class AnimalFacade;

/// The flying saucer that lifts a chosen animal onto a free waiting place.
class IUFOController {
public:
	virtual ~IUFOController() = default;
	[[nodiscard]] virtual bool IsBusy() const = 0;
};

}
