#pragma once

namespace Kestrane::GameLogic {

/// A waiting place's occupation: nobody, an animal on its way, an animal standing on it.
enum class PlaceState : int { Free = 0, Occupied = 1, OccupiedReady = 2 };

}
