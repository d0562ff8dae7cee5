#pragma once
#include "gameplay/PlaceIdentifier/PlaceIdentifier.h"

#include "engine/Math.h"

#include <vector>

namespace Kestrane::Data {

/// One little house of a level and the animals it releases, in release order.
struct LittleHouseSpawnData {
	engine::Vector3 Position{0.0F, 0.0F, 0.0F};
	engine::Quaternion Rotation{1.0F, 0.0F, 0.0F, 0.0F};
	std::vector<GameLogic::PlaceIdentifier> PlaceIdentifiers;
};

}
