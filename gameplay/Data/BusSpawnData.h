#pragma once
#include "gameplay/PlaceIdentifier/PlaceIdentifier.h"

namespace Kestrane::Data {

/// One bus of a level: its identity, and so the animals it takes.
struct BusSpawnData {
	GameLogic::PlaceIdentifier PlaceIdentifier;
};

}
