#pragma once
#include "gameplay/PlaceIdentifier/PlaceIdentifier.h"

#include "engine/Component.h"

namespace Kestrane::GameLogic {

/// Carries the identity of an animal or a bus; set on the template, read by every identity match and by the
/// animal's species sound.
class PlaceIdentifierHolder final : public engine::Component {
public:
	[[nodiscard]] const GameLogic::PlaceIdentifier& PlaceIdentifier() const { return _placeIdentifier; }
	void SetPlaceIdentifier(const GameLogic::PlaceIdentifier& placeIdentifier) { _placeIdentifier = placeIdentifier; }

private:
	GameLogic::PlaceIdentifier _placeIdentifier;
};

}
