/*
 * Builds the level list, the template tables and the design elements from JSON files in one
 * folder, with built-in substitutes when data is absent. The identifiers are loaded first, because
 * each level is checked against them. A level passes through reading, a template check and a seat
 * check; failing one turns it into a broken slot, so the levels after it keep their indices.
 * Problems are logged and loading goes on, and if no level at all is playable a built-in one is
 * added.
 */
#include "gameplay/Data/LevelDataLoader.h"

#include "gameplay/Data/LevelJson.h"

#include "framework/Data/DataFile.h"

#include "engine/Log.h"

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

namespace Kestrane::Data {

namespace {

using Reader = LevelJson::Reader;
using GameLogic::PlaceIdentifier;

// A level name comes from a data file and becomes a path, so it may only name a file beside the list.
bool IsPlainName(const std::string& name)
{
	// A slash or backslash would lead to another folder and a colon to a Windows drive. "Level3"
	// passes, "../Level3" does not.
	return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\:") == std::string::npos;
}

// A slot that stands for a level that cannot be played: it keeps the list's indices and says why.
std::shared_ptr<LevelData> BrokenSlot(const std::string& name, const std::string& reason)
{
	auto slot = std::make_shared<LevelData>();
	slot->name = name;
	// A non-empty reason is what marks the slot as broken, so callers must pass some text.
	slot->brokenReason = reason;
	return slot;
}

// Gives one slot for each entry of the list, readable or not, so positions match the file.
LevelDataList::Levels LoadNamedLevels(const Reader& names, const std::filesystem::path& levelsDir,
	const LevelDataLoader::SeatCounter& seats, const IdentifiersGOPath* identifiers)
{
	LevelDataList::Levels levels;
	const auto count = names.List();
	if (!count) {
		DataFile::Report(LevelDataLoader::LevelListFile, count.miss(), "the list is taken as empty");
		return levels;
	}
	for (std::size_t i = 0; i < *count; ++i) {
		const Reader slot = names.Item(i);
		Field<std::string> name = slot.Text();
		// Turns an unsuitable name into a miss, so the branch below handles it just like an absent
		// or mistyped one.
		if (name && !IsPlainName(*name))
			name = slot.Miss("is \"" + *name + "\", which names no level file beside the list");
		if (!name) {
			DataFile::Report(LevelDataLoader::LevelListFile, name.miss(), "the level is skipped");
			// Played, the slot says why it is broken and what stands in; see LevelDataList::GetLevel.
			levels.push_back(BrokenSlot(slot.path(),
				std::string(LevelDataLoader::LevelListFile) + ": the field \"" + slot.path() + "\" " + name.miss().problem));
			continue;
		}
		const std::string levelName = *name;
		// LoadLevel has already logged the precise cause, so the slot's reason only points back to
		// it.
		if (auto level = LevelDataLoader::LoadLevel(levelsDir / (levelName + ".json"), seats, identifiers))
			levels.push_back(std::move(level));
		else
			levels.push_back(BrokenSlot(levelName, levelName + ".json: the level could not be read (see the errors at start)"));
	}
	return levels;
}

// Falls back to the built-in rows only when the table itself cannot be read; a single bad row
// costs just that row.
std::vector<IdentifierGOPathData> LoadRows(const Reader& table, const char* field, const std::string& file)
{
	std::vector<IdentifierGOPathData> rows;
	const Reader list = table.Member(field);
	const auto count = list.List();
	if (!count) {
		DataFile::Report(file, count.miss(), "the built-in templates are used");
		// The field is compared as a string because comparing the two char pointers would compare
		// addresses. The rows are copied into the result before the temporary default table goes
		// away.
		return field == std::string("_animalsIdentifiers") ? LevelDataLoader::DefaultIdentifiers()->animalsIdentifiers()
														   : LevelDataLoader::DefaultIdentifiers()->busesIdentifiers();
	}
	for (std::size_t i = 0; i < *count; ++i) {
		// The try sits inside the loop so that the rows after a bad one are still read.
		try {
			rows.push_back(LevelJson::ReadGOPathRow(list.Item(i)));
		} catch (const LevelFieldError& error) {
			DataFile::Report(file, error.miss, "the row is skipped");
		}
	}
	return rows;
}

}

LevelAssets LevelDataLoader::Load(const std::filesystem::path& levelsDir, const SeatCounter& seats)
{
	LevelAssets assets;
	assets.identifiers = LoadIdentifiers(levelsDir / IdentifiersFile);
	assets.levels = LoadLevelList(levelsDir, seats, assets.identifiers.get());
	assets.designElements = LoadDesignElements(levelsDir / DesignElementsFile);
	return assets;
}

std::shared_ptr<LevelDataList> LevelDataLoader::LoadLevelList(
	const std::filesystem::path& levelsDir, const SeatCounter& seats, const IdentifiersGOPath* identifiers)
{
	LevelDataList::Levels initLevels;
	LevelDataList::Levels loopLevels;
	if (const auto list = DataFile::ReadObject(levelsDir / LevelListFile, "the list is taken as empty")) {
		const Reader root(*list);
		initLevels = LoadNamedLevels(root.Member("_initLevels"), levelsDir, seats, identifiers);
		loopLevels = LoadNamedLevels(root.Member("_loopLevels"), levelsDir, seats, identifiers);
	}
	const auto playable = [](const LevelDataList::Levels& levels) {
		return std::any_of(levels.begin(), levels.end(), [](const auto& level) { return level->brokenReason.empty(); });
	};
	// One playable level in either list is enough to do without the substitute. It is appended
	// after any broken slots, and GetLevel finds it by searching onward: with two broken slots
	// before it, index 0 tries 1 and then reaches 2.
	if (!playable(initLevels) && !playable(loopLevels)) {
		engine::Log::Error(std::string(LevelListFile) + ": no level could be read; the built-in level is used");
		initLevels.push_back(FallbackLevel());
	}
	return std::make_shared<LevelDataList>(std::move(initLevels), std::move(loopLevels));
}

// Returns null when a check fails, after logging why. Without identifiers the template check is
// left out, while the seat check still runs.
std::shared_ptr<LevelData> LevelDataLoader::LoadLevel(
	const std::filesystem::path& file, const SeatCounter& seats, const IdentifiersGOPath* identifiers)
{
	constexpr std::string_view Skipped = "the level is skipped";
	const std::string fileName = file.filename().string();
	const auto json = DataFile::ReadObject(file, Skipped);
	if (!json)
		return nullptr;
	auto level = std::make_shared<LevelData>();
	// ReadLevel reports a bad field by throwing, so one faulty field rejects the whole level and
	// no half-read level gets out.
	try {
		*level = LevelJson::ReadLevel(Reader(*json));
	} catch (const LevelFieldError& error) {
		DataFile::Report(fileName, error.miss, Skipped);
		return nullptr;
	}
	// Taken from the file, not from its content: "Level3.json" gives "Level3".
	level->name = file.stem().string();
	if (identifiers != nullptr)
		if (const auto missing = FindMissingTemplate(*level, *identifiers)) {
			engine::Log::Error(fileName + ": " + *missing + "; the level is skipped");
			return nullptr;
		}
	if (const auto mismatch = FindSeatMismatch(*level, seats)) {
		engine::Log::Error(fileName + ": " + *mismatch + "; the level is skipped");
		return nullptr;
	}
	return level;
}

// Reports the first identity without a template, looking through animals, houses, belts and then
// buses. It uses the silent GetGOPath, so the one message logged is the caller's, which names the
// exact field.
std::optional<std::string> LevelDataLoader::FindMissingTemplate(const LevelData& level, const IdentifiersGOPath& identifiers)
{
	const auto missing = [](const PlaceIdentifier& identifier, const std::vector<IdentifierGOPathData>& rows) {
		return !IdentifiersGOPath::GetGOPath(identifier, rows).has_value();
	};
	const auto report = [](const std::string& field, const PlaceIdentifier& identifier, const char* table) {
		return "the field \"" + field + "\" names " + identifier.ToString() + ", which has no row in " + table + " of " +
			IdentifiersFile;
	};
	const auto& animals = identifiers.animalsIdentifiers();
	for (std::size_t i = 0; i < level.AnimalSpawnData().size(); ++i)
		if (missing(level.AnimalSpawnData()[i].PlaceIdentifier, animals))
			return report("_animalsSpawnData[" + std::to_string(i) + "].PlaceIdentifier",
				level.AnimalSpawnData()[i].PlaceIdentifier, "_animalsIdentifiers");
	// House and belt animals use the same animal table; the two indices give a path such as
	// "_littleHouseSpawnData[1].PlaceIdentifiers[0]".
	for (std::size_t i = 0; i < level.LittleHouseSpawnData().size(); ++i)
		for (std::size_t j = 0; j < level.LittleHouseSpawnData()[i].PlaceIdentifiers.size(); ++j)
			if (missing(level.LittleHouseSpawnData()[i].PlaceIdentifiers[j], animals))
				return report("_littleHouseSpawnData[" + std::to_string(i) + "].PlaceIdentifiers[" + std::to_string(j) + "]",
					level.LittleHouseSpawnData()[i].PlaceIdentifiers[j], "_animalsIdentifiers");
	for (std::size_t i = 0; i < level.ConveyerSpawnData().size(); ++i)
		for (std::size_t j = 0; j < level.ConveyerSpawnData()[i].PlaceIdentifiers.size(); ++j)
			if (missing(level.ConveyerSpawnData()[i].PlaceIdentifiers[j], animals))
				return report("_conveyerSpawnData[" + std::to_string(i) + "].PlaceIdentifiers[" + std::to_string(j) + "]",
					level.ConveyerSpawnData()[i].PlaceIdentifiers[j], "_animalsIdentifiers");
	// Buses have a table of their own, so an identity with an animal template can still fail here.
	for (std::size_t i = 0; i < level.BusSpawnData().size(); ++i)
		if (missing(level.BusSpawnData()[i].PlaceIdentifier, identifiers.busesIdentifiers()))
			return report("_busSpawnData[" + std::to_string(i) + "].PlaceIdentifier", level.BusSpawnData()[i].PlaceIdentifier,
				"_busesIdentifiers");
	return std::nullopt;
}

std::optional<std::string> LevelDataLoader::FindSeatMismatch(const LevelData& level, const SeatCounter& seatsOf)
{
	// Every animal, also those of houses and belts, must find a seat, and every bus must fill up to leave.
	std::map<std::pair<int, int>, int> animals;
	std::map<std::pair<int, int>, int> buses;
	// An ordered pair of type and texture, because std::map needs a key it can sort.
	const auto key = [](const PlaceIdentifier& identifier) {
		return std::pair(static_cast<int>(identifier.TypeIdentifier), static_cast<int>(identifier.TextureIdentifier));
	};
	for (const auto& record : level.AnimalSpawnData())
		++animals[key(record.PlaceIdentifier)];
	for (const auto& house : level.LittleHouseSpawnData())
		for (const auto& identifier : house.PlaceIdentifiers)
			++animals[key(identifier)];
	for (const auto& belt : level.ConveyerSpawnData())
		for (const auto& identifier : belt.PlaceIdentifiers)
			++animals[key(identifier)];
	for (const auto& record : level.BusSpawnData())
		++buses[key(record.PlaceIdentifier)];
	// Without this check a level with neither animals nor buses would pass, as there would be no
	// counts to compare.
	if (buses.empty())
		return std::string("the field \"_busSpawnData\" holds no bus, so the level can never be won");
	// Gives each bus identity an entry among the animals, at 0 if it had none, so the loop below
	// also meets buses that nobody would board. Existing counts are left unchanged by try_emplace.
	for (const auto& [which, count] : buses)
		animals.try_emplace(which, 0);
	for (const auto& [which, count] : animals) {
		// The key holds the type first, while the identifier is initialised with the texture
		// first, so the two halves swap places here.
		const PlaceIdentifier identifier{
			static_cast<GameLogic::TextureIdentifier>(which.second), static_cast<GameLogic::TypeIdentifier>(which.first)};
		// An empty counter means BusSeatCount for every bus. Seats must match exactly: two buses
		// of 3 seats need 6 animals, and both 5 and 7 are reported.
		const int perBus = seatsOf ? seatsOf(identifier) : BusSeatCount;
		const int seats = buses.contains(which) ? buses.at(which) * perBus : 0;
		if (seats != count) {
			return "the field \"_busSpawnData\" seats " + std::to_string(seats) + " " + identifier.ToString() +
				" but the level has " + std::to_string(count);
		}
	}
	return std::nullopt;
}

std::shared_ptr<IdentifiersGOPath> LevelDataLoader::LoadIdentifiers(const std::filesystem::path& file)
{
	const auto json = DataFile::ReadObject(file, "the built-in templates are used");
	if (!json)
		return DefaultIdentifiers();
	const std::string fileName = file.filename().string();
	const Reader root(*json);
	// The two tables are read independently, so one can come from the file while the other falls
	// back to its built-in rows.
	return std::make_shared<IdentifiersGOPath>(
		LoadRows(root, "_animalsIdentifiers", fileName), LoadRows(root, "_busesIdentifiers", fileName));
}

std::shared_ptr<DesignElementReferences> LevelDataLoader::LoadDesignElements(const std::filesystem::path& file)
{
	// Starts out with the struct's own default keys, which are returned as they are when the file
	// cannot be read.
	auto references = std::make_shared<DesignElementReferences>();
	const auto json = DataFile::ReadObject(file, "the built-in design elements are used");
	if (!json)
		return references;
	const Reader root(*json);
	// Pairs each JSON field with its member, so a new design element needs one more row here and
	// no change to the loop.
	const std::pair<const char*, engine::AssetReference DesignElementReferences::*> fields[] = {
		{"BoxAssetReference", &DesignElementReferences::BoxAssetReference},
		{"LittleHouseAssetReference", &DesignElementReferences::LittleHouseAssetReference},
		{"ConveyerAssetReference", &DesignElementReferences::ConveyerAssetReference}};
	for (const auto& [field, member] : fields) {
		const Reader at = root.Member(field);
		DataFile::Keep(at.FilledText(), at, ((*references).*member).key, file.filename().string());
	}
	return references;
}

// Makes a row for every combination of type and texture. The array index is cast to the enum
// value, so the name arrays must follow the order of the enumerators from 0.
std::shared_ptr<IdentifiersGOPath> LevelDataLoader::DefaultIdentifiers()
{
	std::vector<IdentifierGOPathData> animals;
	std::vector<IdentifierGOPathData> buses;
	for (std::size_t type = 0; type < GameLogic::TypeIdentifierNames.size(); ++type)
		for (std::size_t texture = 0; texture < GameLogic::TextureIdentifierNames.size(); ++texture) {
			const PlaceIdentifier identifier{
				static_cast<GameLogic::TextureIdentifier>(texture), static_cast<GameLogic::TypeIdentifier>(type)};
			animals.push_back({identifier, {"Animals/" + identifier.ToString()}});
			buses.push_back({identifier, {"Buses/" + identifier.ToString()}});
		}
	return std::make_shared<IdentifiersGOPath>(std::move(animals), std::move(buses));
}

// This level skips the checks in LoadLevel. One bus and BusSeatCount animals share the default
// identity, so seats and animals match at the standard bus size.
std::shared_ptr<LevelData> LevelDataLoader::FallbackLevel()
{
	auto level = std::make_shared<LevelData>();
	level->name = "BuiltInLevel";
	std::vector<AnimalSpawnData> animals;
	// Places the animals in a row 1.2 apart: i = 0 gives x = -1.2, 1 gives 0 and 2 gives 1.2.
	for (int i = 0; i < BusSeatCount; ++i)
		animals.push_back({PlaceIdentifier{}, {static_cast<float>(i - 1) * 1.2F, 0.0F, 0.0F}, engine::math::Identity, false});
	level->SetAnimalSpawnData(std::move(animals));
	level->SetBusSpawnData({BusSpawnData{PlaceIdentifier{}}});
	return level;
}

}
