#pragma once
#include "engine/Math.h"
#include "engine/Template.h"

namespace Kestrane::GameLogic {

/// How the coins of a win claim fly: a random first stop around the spawn point, then straight to the
/// coin counter.
struct CoinsAnimationData {
	/// Largest random spread of a coin's first stop per axis, world units.
	engine::Vector2 Offset{120.0F, 120.0F};
	/// World units per second on the way to the counter.
	float SpeedToCounter = 1600.0F;
	/// Seconds of the first leg.
	float MoveToPositionTime = 0.35F;
	/// Coins per claim.
	int CoinsCount = 8;
	/// The coin image copied for each flying coin.
	engine::Template CoinTemplate;
};

}
