#pragma once
#include <filesystem>
#include <memory>
#include <string>

namespace Kestrane {
class BoosterDataGroup;
class EconomyConfig;
}
namespace Kestrane::Data::Quest {
class QuestGroupData;
}
namespace Kestrane::Infastructure {
class GameDesignFeaturesCollection;
class LoadingCurtainDisplayData;
}

namespace Kestrane::Data {

/// The configuration records of a run, read from the config folder (assets/config). Every record starts
/// with built-in defaults, so a missing or damaged file (an error names it) leaves a playable game.
struct GameConfigs {
	std::shared_ptr<EconomyConfig> economy;
	std::shared_ptr<BoosterDataGroup> boosters;
	std::shared_ptr<Quest::QuestGroupData> quests;
	std::shared_ptr<Infastructure::GameDesignFeaturesCollection> features;
	std::shared_ptr<Infastructure::LoadingCurtainDisplayData> curtain;

	/// The built-in records only.
	[[nodiscard]] static GameConfigs Defaults();
	/// The defaults overlaid with the files of `configDir`.
	[[nodiscard]] static GameConfigs Load(const std::filesystem::path& configDir);

	static constexpr const char* EconomyFile = "EconomyConfig.json";
	static constexpr const char* BoostersFile = "BoosterDataGroup.json";
	static constexpr const char* QuestsFile = "QuestGroupData.json";
	static constexpr const char* FeaturesFile = "GameDesignFeaturesCollection.json";
	static constexpr const char* CurtainFile = "LoadingCurtainDisplayData.json";
};

}
