#pragma once
#include "gameplay/PlaceIdentifier/TextureIdentifier.h"
#include "gameplay/PlaceIdentifier/TypeIdentifier.h"

#include <string>

namespace Kestrane::GameLogic {

/// The identity of an animal and of a bus: a kind with one of its texture variants. A bus takes exactly
/// the animals whose identifier matches its own.
struct PlaceIdentifier {
	GameLogic::TextureIdentifier TextureIdentifier = GameLogic::TextureIdentifier::First;
	GameLogic::TypeIdentifier TypeIdentifier = GameLogic::TypeIdentifier::Cow;

	/// True when both parts are equal; which record holds the values does not matter. Every identity match
	/// of the game goes through here.
	[[nodiscard]] static bool AreIdentifiersEqual(const PlaceIdentifier& a, const PlaceIdentifier& b);

	/// "Cow_First": the kind and the variant, as the template keys and the log lines write them.
	[[nodiscard]] std::string ToString() const;
};

}
