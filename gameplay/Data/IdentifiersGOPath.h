#pragma once
#include "gameplay/Data/IdentifierGOPathData.h"

#include <optional>
#include <vector>

namespace Kestrane::Data {

/// The animal and bus templates by identity, as the designers listed them.
class IdentifiersGOPath final {
public:
	IdentifiersGOPath() = default;
	IdentifiersGOPath(std::vector<IdentifierGOPathData> animalsIdentifiers,
		std::vector<IdentifierGOPathData> busesIdentifiers);

	/// The animal template of the identity, or none (with an error) when the table has no row for it.
	[[nodiscard]] std::optional<engine::AssetReference> GetAnimalGOPath(const GameLogic::PlaceIdentifier& identifier) const;
	/// The bus template of the identity, or none (with an error) when the table has no row for it.
	[[nodiscard]] std::optional<engine::AssetReference> GetBusGOPath(const GameLogic::PlaceIdentifier& identifier) const;
	/// The reference of the first row, in list order, whose identity matches; none when no row does.
	[[nodiscard]] static std::optional<engine::AssetReference> GetGOPath(const GameLogic::PlaceIdentifier& identifier,
		const std::vector<IdentifierGOPathData>& rows);

	[[nodiscard]] const std::vector<IdentifierGOPathData>& animalsIdentifiers() const { return _animalsIdentifiers; }
	[[nodiscard]] const std::vector<IdentifierGOPathData>& busesIdentifiers() const { return _busesIdentifiers; }

private:
	std::vector<IdentifierGOPathData> _animalsIdentifiers;
	std::vector<IdentifierGOPathData> _busesIdentifiers;
};

}
