/*
 * Compares identities by value and writes them as text.
 */
#include "gameplay/PlaceIdentifier/PlaceIdentifier.h"

namespace Kestrane::GameLogic {

bool PlaceIdentifier::AreIdentifiersEqual(const PlaceIdentifier& a, const PlaceIdentifier& b)
{
	return a.TextureIdentifier == b.TextureIdentifier && a.TypeIdentifier == b.TypeIdentifier;
}

std::string PlaceIdentifier::ToString() const
{
	// The qualifier is needed because inside the struct the member ToString hides the free
	// functions.
	return std::string(GameLogic::ToString(TypeIdentifier)) + "_" + std::string(GameLogic::ToString(TextureIdentifier));
}

}
