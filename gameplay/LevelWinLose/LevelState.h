#pragma once

namespace Kestrane::GameLogic {

/// The level's outcome: play goes on, won, the places are full (a revive is to be offered), lost.
enum class LevelState : int { Going = 0, Win = 1, TryRevive = 2, Lose = 3 };

[[nodiscard]] const char* ToString(LevelState state);

}
