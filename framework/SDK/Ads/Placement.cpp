/*
 * Gives placements their names and maps booster indices to placements.
 */
#include "framework/SDK/Ads/Placement.h"

namespace Kestrane::Infastructure {

std::string ToString(Placement placement)
{
	switch (placement) {
	case Placement::backstep: return "backstep";
	case Placement::slot: return "slot";
	case Placement::ufo: return "ufo";
	case Placement::revive: return "revive";
	case Placement::heart: return "heart";
	case Placement::multiplication: return "multiplication";
	case Placement::unkown: return "unkown";
	}
	return std::to_string(static_cast<int>(placement));
}

Placement PlacementForBooster(int boosterIndex)
{
	// The cast relies on the first three placements having the booster indices as values: 1 gives
	// `slot`, while 3 or -1 gives `unkown`.
	return boosterIndex >= 0 && boosterIndex <= 2 ? static_cast<Placement>(boosterIndex) : Placement::unkown;
}

}
