#pragma once
#include "gameplay/PlaceIdentifier/PlaceIdentifier.h"

#include <string>

namespace engine {
class Catalogue;
struct Template;
}

namespace Kestrane::Content {

/// The bus templates of the fifteen identities, registered in the catalogue as "Buses/<Kind>_<Coat>".
class BusTemplates final {
public:
	/// Seats of a bus of the identity: what a level must bring per bus of that identity.
	[[nodiscard]] static int SeatCount(const GameLogic::PlaceIdentifier& identifier);
	[[nodiscard]] static std::string Key(const GameLogic::PlaceIdentifier& identifier);
	[[nodiscard]] static engine::Template Make(const GameLogic::PlaceIdentifier& identifier, int seats);
	static void Register(engine::Catalogue& catalogue);
};

}
