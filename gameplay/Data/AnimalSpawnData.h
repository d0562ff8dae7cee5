#pragma once
#include "gameplay/PlaceIdentifier/PlaceIdentifier.h"

#include "engine/Math.h"

namespace Kestrane::Data {

/// One animal of a level: where it starts and the way it faces, which is the way it walks when tapped.
/// Conveyors and little houses build these at run time for the animals they release, never hiding.
struct AnimalSpawnData {
	GameLogic::PlaceIdentifier PlaceIdentifier;
	engine::Vector3 Positon{0.0F, 0.0F, 0.0F};
	engine::Quaternion Quaternion{1.0F, 0.0F, 0.0F, 0.0F};
	bool IsHiding = false;
};

}
