#pragma once
#include "framework/SpreadsheetSync/Data/DataAsset.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace Kestrane::Infastructure {

enum class GameDesignFeature { Box = 0, Barn = 1, Conveyor = 2 };

/// "Box", "Barn", "Conveyor": the stored name and the one the win popup's slider matches.
[[nodiscard]] const char* GameDesignFeatureName(GameDesignFeature feature);
[[nodiscard]] std::optional<GameDesignFeature> GameDesignFeatureFromName(const std::string& name);

/// A feature and the 1-based level number at which it enters the game.
struct FeatureMapping {
	GameDesignFeature id = GameDesignFeature::Box;
	int level = 0;
	bool operator==(const FeatureMapping&) const = default;
};

/// Which feature comes at which level, in ascending level order. Loaded from
/// assets/config/GameDesignFeaturesCollection.json.
class GameDesignFeaturesCollection final : public SpreadsheetSync::Data::DataAsset {
public:
	std::vector<FeatureMapping> list{{GameDesignFeature::Box, 5}, {GameDesignFeature::Barn, 10}, {GameDesignFeature::Conveyor, 15}};

	[[nodiscard]] const std::vector<FeatureMapping>& List() const { return list; }
	/// The first mapping in list order for this 1-based level number.
	[[nodiscard]] std::optional<GameDesignFeature> GetFeatureFor(int level) const;

	/// Reads the file; on a bad file or entry (levels from 1 up, climbing, each feature once) an error names it
	/// and the built-in list stays.
	bool LoadFile(const std::string& path);
};

}
