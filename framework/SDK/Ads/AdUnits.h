#pragma once
#include <string>

namespace Kestrane::Infastructure {

/// The advertisement-unit ids (16 lower-case hexadecimal digits each). Settings, never in the code or
/// the logs; only the rewarded unit is in use.
struct AdUnits {
	std::string RewardedUnitId;
	std::string BannerUnitId;
	std::string InterstitialUnitId;
};

}
