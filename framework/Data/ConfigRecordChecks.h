#pragma once
#include "framework/Data/FieldReader.h"

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace Kestrane {
class BoosterData;
class EconomyConfig;
}
namespace Kestrane::Data::Quest {
class QuestData;
}

namespace Kestrane::Data {

/// The checks a configuration record passes before the game uses it, shared by loading (which skips or
/// defaults what fails) and by the sheet sync (which refuses to write what the next start would refuse).
/// A refusal is a field's miss whose path is the member's name within the record ("price").
class ConfigRecordChecks final {
public:
	/// A quest needs a stage of 0 or more in its id (a negative one reads as "every quest done"), an id no
	/// earlier quest has (ids are the keys of saved completions) and a price of 0 or more.
	[[nodiscard]] static std::optional<FieldMiss> CheckQuest(
		const Quest::QuestData& quest, const std::set<std::string>& earlierIds);
	/// Prices and pack sizes below zero would give coins or take boosters.
	[[nodiscard]] static std::optional<FieldMiss> CheckBooster(const BoosterData& booster);
	/// The heart timer needs at least one heart and one second; a negative reward or price would take or give coins.
	[[nodiscard]] static std::vector<FieldMiss> CheckEconomy(const EconomyConfig& economy);
};

}
