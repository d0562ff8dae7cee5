#pragma once
#include "gameplay/Data/DesignElementReferences.h"
#include "gameplay/Data/IdentifiersGOPath.h"
#include "gameplay/Data/LevelDataList.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace Kestrane::Data {

/// The level assets of a run.
struct LevelAssets {
	std::shared_ptr<LevelDataList> levels;
	std::shared_ptr<IdentifiersGOPath> identifiers;
	std::shared_ptr<DesignElementReferences> designElements;
};

/// Reads the level assets from the levels folder (assets/levels) and validates them. A missing or malformed
/// file or field is an error naming the file and the field; a bad level is left out of the list, a bad
/// template row is left out of its table, and when nothing usable is left the built-in records stand in, so
/// the game always has a level to play.
class LevelDataLoader final {
public:
	static constexpr const char* LevelListFile = "LevelDataList.json";
	static constexpr const char* IdentifiersFile = "IdentifiersGOPath.json";
	static constexpr const char* DesignElementsFile = "DesignElementReferences.json";
	/// Seats of every bus template; a level must bring exactly this many animals per bus of an identity.
	static constexpr int BusSeatCount = 3;

	[[nodiscard]] static LevelAssets Load(const std::filesystem::path& levelsDir);

	/// The level list; every named level is read from `<name>.json` beside the list.
	[[nodiscard]] static std::shared_ptr<LevelDataList> LoadLevelList(const std::filesystem::path& levelsDir);
	/// One level, or null (with an error naming the file and the field) when it is bad.
	[[nodiscard]] static std::shared_ptr<LevelData> LoadLevel(const std::filesystem::path& file);
	[[nodiscard]] static std::shared_ptr<IdentifiersGOPath> LoadIdentifiers(const std::filesystem::path& file);
	[[nodiscard]] static std::shared_ptr<DesignElementReferences> LoadDesignElements(const std::filesystem::path& file);

	/// Why the level cannot be won with its buses (the field at fault and the count), or none.
	[[nodiscard]] static std::optional<std::string> FindSeatMismatch(const LevelData& level);

	/// Templates named after the identity: "Animals/Cow_First" and "Buses/Cow_First" for every identity.
	[[nodiscard]] static std::shared_ptr<IdentifiersGOPath> DefaultIdentifiers();
	/// One bus of cows with its animals side by side, free to go.
	[[nodiscard]] static std::shared_ptr<LevelData> FallbackLevel();
};

}
