#pragma once
#include "gameplay/PlaceIdentifier/PlaceIdentifier.h"

#include "engine/Component.h"

#include <vector>

namespace Kestrane::GameLogic {

/// A conveyor belt carrying a ring of animals along its path.
class ConveyerController : public engine::Component {
public:
	ConveyerController() = default;
	/// The belt's animals in ring order.
	void SetPlaceIdentifiers(std::vector<PlaceIdentifier> placeIdentifiers) { _placeIdentifiers = std::move(placeIdentifiers); }
	[[nodiscard]] const std::vector<PlaceIdentifier>& placeIdentifiers() const { return _placeIdentifiers; }

private:
	std::vector<PlaceIdentifier> _placeIdentifiers;
};

}
