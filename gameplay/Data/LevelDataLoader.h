#pragma once
#include "gameplay/Data/DesignElementReferences.h"
#include "gameplay/Data/IdentifiersGOPath.h"
#include "gameplay/Data/LevelDataList.h"

#include <filesystem>
#include <functional>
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
	/// Seats of a bus of an identity, as its template has them; a level must bring exactly that many animals
	/// per bus of the identity.
	using SeatCounter = std::function<int(const GameLogic::PlaceIdentifier&)>;
	/// The seat count of the built-in bus templates.
	static constexpr int BusSeatCount = 3;

	[[nodiscard]] static LevelAssets Load(const std::filesystem::path& levelsDir, const SeatCounter& seats = {});

	/// The level list; every named level is read from `<name>.json` beside the list. A level that cannot be
	/// played keeps its slot (marked broken), so the indices of the levels after it never shift.
	[[nodiscard]] static std::shared_ptr<LevelDataList> LoadLevelList(const std::filesystem::path& levelsDir,
		const SeatCounter& seats = {}, const IdentifiersGOPath* identifiers = nullptr);
	/// One level, or null (with an error naming the file and the field) when it is bad. With `identifiers`,
	/// an identity that has no template row is refused too.
	[[nodiscard]] static std::shared_ptr<LevelData> LoadLevel(const std::filesystem::path& file, const SeatCounter& seats = {},
		const IdentifiersGOPath* identifiers = nullptr);
	[[nodiscard]] static std::shared_ptr<IdentifiersGOPath> LoadIdentifiers(const std::filesystem::path& file);
	[[nodiscard]] static std::shared_ptr<DesignElementReferences> LoadDesignElements(const std::filesystem::path& file);

	/// Why the level cannot be won with its buses (the field at fault and the count), or none.
	[[nodiscard]] static std::optional<std::string> FindSeatMismatch(const LevelData& level, const SeatCounter& seats = {});
	/// The first identity of the level that has no row in its template table (the field and the identity), or none.
	[[nodiscard]] static std::optional<std::string> FindMissingTemplate(const LevelData& level, const IdentifiersGOPath& identifiers);

	/// Templates named after the identity: "Animals/Cow_First" and "Buses/Cow_First" for every identity.
	[[nodiscard]] static std::shared_ptr<IdentifiersGOPath> DefaultIdentifiers();
	/// One bus of cows with its animals side by side, free to go.
	[[nodiscard]] static std::shared_ptr<LevelData> FallbackLevel();
};

}
