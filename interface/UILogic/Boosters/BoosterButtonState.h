#pragma once

namespace Kestrane::GameLogic {

/// What a booster button shows: locked until its level, usable with its stock, empty with a plus, the
/// armed saucer with a cross, or the step back blocked until the next move.
enum class BoosterButtonState : int { Disabled = 0, CanUse = 1, CountZero = 2, BoosterActive = 3, TempBlock = 4 };

}
