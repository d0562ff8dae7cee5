#pragma once
#include "engine/Clock.h"

#include <memory>

namespace Kestrane {
class EconomyConfig;
}

namespace Kestrane::Infastructure::Services {

struct SaveData;

/// The tree of a new player, and the repair of a tree read from storage.
class SaveDataDefaults final {
public:
	/// Every part at its default: start hearts with a full countdown, no coins or stars, three boosters of
	/// one, everything switched on, no tutorial shown, a first launch without consent.
	[[nodiscard]] static std::shared_ptr<SaveData> CreateDefault(const EconomyConfig& economyConfig, const engine::LocalTime& now);
	/// Rebuilds every absent part with its default; root fields and present parts stay, except two repairs:
	/// a quest part without its dictionary gets an empty one, and a booster list shorter than three entries is
	/// padded with counts of 1.
	static void RestoreMissingParts(SaveData& saveData, const EconomyConfig& economyConfig, const engine::LocalTime& now);
};

}
