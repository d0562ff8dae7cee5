#pragma once
#include <string>

namespace Kestrane::Infastructure {

/// Why a rewarded advertisement is shown; reported to analytics by name.
enum class Placement : int {
	backstep = 0,
	slot = 1,
	ufo = 2,
	revive = 3,
	heart = 4,
	multiplication = 5,
	unkown = 6,
};

/// The value's name ("revive"); a value outside the list gives its decimal number.
[[nodiscard]] std::string ToString(Placement placement);
/// The placement of a booster's advertisement by booster index; `unkown` outside 0..2.
[[nodiscard]] Placement PlacementForBooster(int boosterIndex);

}
