#pragma once
#include "gameplay/PlaceIdentifier/PlaceIdentifier.h"

#include <string>

namespace engine {
class Catalogue;
struct Template;
}

namespace Kestrane::Content {

/// The animal templates of the fifteen identities, registered in the catalogue as "Animals/<Kind>_<Coat>".
class AnimalTemplates final {
public:
	static constexpr float BodyLength = 1.0F;
	[[nodiscard]] static std::string Key(const GameLogic::PlaceIdentifier& identifier);
	[[nodiscard]] static engine::Template Make(const GameLogic::PlaceIdentifier& identifier);
	static void Register(engine::Catalogue& catalogue);
};

}
