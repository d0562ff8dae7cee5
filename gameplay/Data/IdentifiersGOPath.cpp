/*
 * Looks up the catalogue template for an animal or bus identity in two separate tables. Both
 * public lookups share GetGOPath and add an error to the log when it finds nothing.
 */
#include "gameplay/Data/IdentifiersGOPath.h"

#include "engine/Log.h"

#include <utility>

namespace Kestrane::Data {

IdentifiersGOPath::IdentifiersGOPath(std::vector<IdentifierGOPathData> animalsIdentifiers,
	std::vector<IdentifierGOPathData> busesIdentifiers)
	: _animalsIdentifiers(std::move(animalsIdentifiers)), _busesIdentifiers(std::move(busesIdentifiers))
{
}

std::optional<engine::AssetReference> IdentifiersGOPath::GetAnimalGOPath(const GameLogic::PlaceIdentifier& identifier) const
{
	auto found = GetGOPath(identifier, _animalsIdentifiers);
	if (!found)
		engine::Log::Error("No animal template for " + identifier.ToString());
	return found;
}

std::optional<engine::AssetReference> IdentifiersGOPath::GetBusGOPath(const GameLogic::PlaceIdentifier& identifier) const
{
	auto found = GetGOPath(identifier, _busesIdentifiers);
	if (!found)
		engine::Log::Error("No bus template for " + identifier.ToString());
	return found;
}

// Logs nothing itself, so LevelDataLoader can probe a table and word its own message. The linear
// scan makes the earlier of two duplicate rows win.
std::optional<engine::AssetReference> IdentifiersGOPath::GetGOPath(const GameLogic::PlaceIdentifier& identifier,
	const std::vector<IdentifierGOPathData>& rows)
{
	for (const IdentifierGOPathData& row : rows)
		if (GameLogic::PlaceIdentifier::AreIdentifiersEqual(row.PlaceIdentifier, identifier))
			return row.assetReference;
	return std::nullopt;
}

}
