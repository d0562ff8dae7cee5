#pragma once
#include "gameplay/PlaceIdentifier/PlaceIdentifier.h"

#include <vector>

namespace Kestrane::Content {

/// The fifteen identities, every kind with its three coats, kind by kind.
[[nodiscard]] inline std::vector<GameLogic::PlaceIdentifier> AllIdentities()
{
	std::vector<GameLogic::PlaceIdentifier> all;
	for (int kind = 0; kind < 5; ++kind)
		for (int texture = 0; texture < 3; ++texture)
			all.push_back({static_cast<GameLogic::TextureIdentifier>(texture), static_cast<GameLogic::TypeIdentifier>(kind)});
	return all;
}

}
