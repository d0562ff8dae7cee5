#pragma once
#include "gameplay/PlaceIdentifier/PlaceIdentifier.h"

#include "engine/Component.h"

#include <vector>

namespace Kestrane::GameLogic {

/// A little house (barn) that lets its animals out one by one.
class LittleHouseController : public engine::Component {
public:
	LittleHouseController() = default;
	/// The animals it releases, in release order.
	void SetPlaceIdentifiers(std::vector<PlaceIdentifier> placeIdentifiers) { _placeIdentifiers = std::move(placeIdentifiers); }
	[[nodiscard]] const std::vector<PlaceIdentifier>& placeIdentifiers() const { return _placeIdentifiers; }

private:
	std::vector<PlaceIdentifier> _placeIdentifiers;
};

}
