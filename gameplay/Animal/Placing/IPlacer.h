#pragma once
#include "engine/Event.h"

#include <vector>

namespace Kestrane::GameLogic {

class Place;
struct PlaceIdentifier;

/// The row of waiting places: open and locked ones, and the ready places (an animal stands there),
/// the most recent first.
class IPlacer {
public:
	virtual ~IPlacer() = default;
	[[nodiscard]] virtual int ClosedPlacesCount() const = 0;
	[[nodiscard]] virtual int OpenPlacesCount() const = 0;
	/// Open places minus ready places: a place reserved by a walking animal counts as free here.
	[[nodiscard]] virtual int FreePlacesCount() const = 0;
	/// Opens the first `count` locked places (clamped to what is locked); they are searched last.
	virtual void OpenClosedPlaces(int count) = 0;
	/// The place whose animal arrived most recently and is still there, or null.
	[[nodiscard]] virtual Place* GetLastReadyPlaceWithAnimal() = 0;
	/// The ready open places whose animal matches, in open-list order.
	[[nodiscard]] virtual std::vector<Place*> GetAnimalPlaceWithIdentificators(const PlaceIdentifier& identificator) = 0;
	/// The first free open place in open-list order, or null.
	[[nodiscard]] virtual Place* GetFreePlace() = 0;
	/// The ready open places in open-list order.
	[[nodiscard]] virtual std::vector<Place*> GetPlacesWithAnimals() = 0;
	[[nodiscard]] virtual engine::Event<Place&>& PlacesOccupiedReady() = 0;
};

}
