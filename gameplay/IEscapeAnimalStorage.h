#pragma once
#include "engine/Event.h"

namespace Kestrane::GameLogic {

class AnimalFacade;
struct PlaceIdentifier;

/// Animals caught on their way out without a place, waiting for a bus of their identity.
class IEscapeAnimalStorage {
public:
	virtual ~IEscapeAnimalStorage() = default;
	[[nodiscard]] virtual engine::Event<>& OnNewAnimalAdded() = 0;
	/// Takes the first caught animal of the identity out of the storage; null when there is none.
	[[nodiscard]] virtual AnimalFacade* TryGetAndRemoveAnimalWithIdentifier(const PlaceIdentifier& placeIdentifier) = 0;
	/// Puts an animal back in front, for the next bus of its identity (a bus that found no free seat).
	virtual void ReturnAnimal(AnimalFacade& animal) = 0;
};

}
