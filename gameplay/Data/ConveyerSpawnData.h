#pragma once
#include "gameplay/PlaceIdentifier/PlaceIdentifier.h"

#include "engine/Math.h"

#include <vector>

namespace Kestrane::Data {

/// One conveyor of a level and the animals on its belt, in ring order.
struct ConveyerSpawnData {
	engine::Vector3 Position{0.0F, 0.0F, 0.0F};
	engine::Quaternion Quaternion{1.0F, 0.0F, 0.0F, 0.0F};
	std::vector<GameLogic::PlaceIdentifier> PlaceIdentifiers;
};

}
