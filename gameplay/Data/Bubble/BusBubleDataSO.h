#pragma once
#include "gameplay/PlaceIdentifier/PlaceIdentifier.h"

#include <memory>
#include <vector>

namespace engine {
class Texture;
}

namespace Kestrane::GameLogic {

/// One row of the identity table.
struct BusBubbleData {
	GameLogic::PlaceIdentifier PlaceIdentifier;
	std::shared_ptr<const engine::Texture> Sprite;
};

/// Identity to icon, the one table for every bus bubble.
struct BusBubleDataSO {
	std::vector<BusBubbleData> data;
	/// The icon of the first matching row, or null.
	[[nodiscard]] std::shared_ptr<const engine::Texture> GetSprite(const GameLogic::PlaceIdentifier& identifier) const
	{
		for (const BusBubbleData& row : data)
			if (GameLogic::PlaceIdentifier::AreIdentifiersEqual(row.PlaceIdentifier, identifier))
				return row.Sprite;
		return nullptr;
	}
};

}
