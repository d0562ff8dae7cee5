#pragma once
#include "engine/Event.h"

#include <vector>

namespace Kestrane::GameLogic {

class AnimalFacade;

/// The animals standing in the puzzle zone, in the order they entered it.
class IPuzzleZone {
public:
	virtual ~IPuzzleZone() = default;
	[[nodiscard]] virtual int AnimalsInZoneCount() const = 0;
	/// The live animals of the zone list.
	[[nodiscard]] virtual std::vector<AnimalFacade*> AnimalInZone() const = 0;
	[[nodiscard]] virtual engine::Event<AnimalFacade&>& OnAnimalAdded() = 0;
	[[nodiscard]] virtual engine::Event<AnimalFacade&>& OnAnimalRemoved() = 0;
};

}
