#include "gameplay/Data/LevelDataLoader.h"

#include "gameplay/Data/LevelJson.h"

#include "framework/Data/ConfigRecordJson.h"

#include "engine/Log.h"

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

namespace Kestrane::Data {

namespace {

using Json = LevelJson::Json;
using GameLogic::PlaceIdentifier;

void ReportField(const std::string& file, const std::string& field, const std::string& outcome)
{
	engine::Log::Error("Level " + file + ": the field \"" + field + "\" is missing or malformed; " + outcome);
}

// A level name comes from a data file and becomes a path, so it may only name a file beside the list.
bool IsPlainName(const std::string& name)
{
	return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\:") == std::string::npos;
}

// A slot that stands for a level that cannot be played: it keeps the list's indices and says why.
std::shared_ptr<LevelData> BrokenSlot(const std::string& name, const std::string& reason)
{
	auto slot = std::make_shared<LevelData>();
	slot->name = name;
	slot->brokenReason = reason;
	return slot;
}

LevelDataList::Levels LoadNamedLevels(const Json& list, const char* field, const std::filesystem::path& levelsDir,
	const LevelDataLoader::SeatCounter& seats, const IdentifiersGOPath* identifiers)
{
	LevelDataList::Levels levels;
	const auto names = list.find(field);
	if (names == list.end() || !names->is_array()) {
		ReportField(LevelDataLoader::LevelListFile, field, "the list is taken as empty");
		return levels;
	}
	for (std::size_t i = 0; i < names->size(); ++i) {
		const Json& name = (*names)[i];
		const std::string slotField = std::string(field) + "[" + std::to_string(i) + "]";
		if (!name.is_string() || !IsPlainName(name.get<std::string>())) {
			ReportField(LevelDataLoader::LevelListFile, slotField, "the level is skipped");
			levels.push_back(BrokenSlot(slotField, std::string("Level ") + LevelDataLoader::LevelListFile + ": the field \"" +
				slotField + "\" names no level file"));
			continue;
		}
		const std::string levelName = name.get<std::string>();
		if (auto level = LevelDataLoader::LoadLevel(levelsDir / (levelName + ".json"), seats, identifiers))
			levels.push_back(std::move(level));
		else
			levels.push_back(BrokenSlot(levelName, "Level " + levelName + ".json could not be read (see the errors at start)"));
	}
	return levels;
}

std::vector<IdentifierGOPathData> LoadRows(const Json& table, const char* field, const std::string& file)
{
	std::vector<IdentifierGOPathData> rows;
	const auto list = table.find(field);
	if (list == table.end() || !list->is_array()) {
		ReportField(file, field, "the built-in templates are used");
		return field == std::string("_animalsIdentifiers") ? LevelDataLoader::DefaultIdentifiers()->animalsIdentifiers()
														   : LevelDataLoader::DefaultIdentifiers()->busesIdentifiers();
	}
	for (std::size_t i = 0; i < list->size(); ++i) {
		const std::string rowField = std::string(field) + "[" + std::to_string(i) + "]";
		try {
			rows.push_back(LevelJson::ReadGOPathRow((*list)[i], rowField));
		} catch (const LevelFieldError& error) {
			ReportField(file, error.field, "the row is skipped");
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
	if (const auto list = ConfigRecordJson::ReadFile(levelsDir / LevelListFile)) {
		initLevels = LoadNamedLevels(*list, "_initLevels", levelsDir, seats, identifiers);
		loopLevels = LoadNamedLevels(*list, "_loopLevels", levelsDir, seats, identifiers);
	}
	const auto playable = [](const LevelDataList::Levels& levels) {
		return std::any_of(levels.begin(), levels.end(), [](const auto& level) { return level->brokenReason.empty(); });
	};
	if (!playable(initLevels) && !playable(loopLevels)) {
		engine::Log::Error(std::string("Level ") + LevelListFile + ": no level could be read; the built-in level is used");
		initLevels.push_back(FallbackLevel());
	}
	return std::make_shared<LevelDataList>(std::move(initLevels), std::move(loopLevels));
}

std::shared_ptr<LevelData> LevelDataLoader::LoadLevel(
	const std::filesystem::path& file, const SeatCounter& seats, const IdentifiersGOPath* identifiers)
{
	const std::string fileName = file.filename().string();
	const auto json = ConfigRecordJson::ReadFile(file);
	if (!json) {
		engine::Log::Error("Level " + fileName + ": the level is skipped");
		return nullptr;
	}
	auto level = std::make_shared<LevelData>();
	try {
		*level = LevelJson::ReadLevel(*json);
	} catch (const LevelFieldError& error) {
		ReportField(fileName, error.field, "the level is skipped");
		return nullptr;
	}
	level->name = file.stem().string();
	if (identifiers != nullptr)
		if (const auto missing = FindMissingTemplate(*level, *identifiers)) {
			engine::Log::Error("Level " + fileName + ": " + *missing + "; the level is skipped");
			return nullptr;
		}
	if (const auto mismatch = FindSeatMismatch(*level, seats)) {
		engine::Log::Error("Level " + fileName + ": " + *mismatch + "; the level is skipped");
		return nullptr;
	}
	return level;
}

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
			return report("_animalsSpawnData[" + std::to_string(i) + "].PlaceIdentifier", level.AnimalSpawnData()[i].PlaceIdentifier,
				"_animalsIdentifiers");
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
	if (buses.empty())
		return std::string("the field \"_busSpawnData\" holds no bus, so the level can never be won");
	for (const auto& [which, count] : buses)
		animals.try_emplace(which, 0);
	for (const auto& [which, count] : animals) {
		const PlaceIdentifier identifier{static_cast<GameLogic::TextureIdentifier>(which.second),
			static_cast<GameLogic::TypeIdentifier>(which.first)};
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
	const auto json = ConfigRecordJson::ReadFile(file);
	if (!json)
		return DefaultIdentifiers();
	const std::string fileName = file.filename().string();
	return std::make_shared<IdentifiersGOPath>(LoadRows(*json, "_animalsIdentifiers", fileName),
		LoadRows(*json, "_busesIdentifiers", fileName));
}

std::shared_ptr<DesignElementReferences> LevelDataLoader::LoadDesignElements(const std::filesystem::path& file)
{
	auto references = std::make_shared<DesignElementReferences>();
	const auto json = ConfigRecordJson::ReadFile(file);
	if (!json)
		return references;
	const std::pair<const char*, engine::AssetReference DesignElementReferences::*> fields[] = {
		{"BoxAssetReference", &DesignElementReferences::BoxAssetReference},
		{"LittleHouseAssetReference", &DesignElementReferences::LittleHouseAssetReference},
		{"ConveyerAssetReference", &DesignElementReferences::ConveyerAssetReference}};
	for (const auto& [field, member] : fields) {
		const auto value = json->find(field);
		if (value == json->end() || !value->is_string() || value->get<std::string>().empty())
			ReportField(file.filename().string(), field, "its default is used");
		else
			(*references).*member = engine::AssetReference{value->get<std::string>()};
	}
	return references;
}

std::shared_ptr<IdentifiersGOPath> LevelDataLoader::DefaultIdentifiers()
{
	std::vector<IdentifierGOPathData> animals;
	std::vector<IdentifierGOPathData> buses;
	for (std::size_t type = 0; type < GameLogic::TypeIdentifierNames.size(); ++type)
		for (std::size_t texture = 0; texture < GameLogic::TextureIdentifierNames.size(); ++texture) {
			const PlaceIdentifier identifier{static_cast<GameLogic::TextureIdentifier>(texture),
				static_cast<GameLogic::TypeIdentifier>(type)};
			animals.push_back({identifier, {"Animals/" + identifier.ToString()}});
			buses.push_back({identifier, {"Buses/" + identifier.ToString()}});
		}
	return std::make_shared<IdentifiersGOPath>(std::move(animals), std::move(buses));
}

std::shared_ptr<LevelData> LevelDataLoader::FallbackLevel()
{
	auto level = std::make_shared<LevelData>();
	level->name = "BuiltInLevel";
	std::vector<AnimalSpawnData> animals;
	for (int i = 0; i < BusSeatCount; ++i)
		animals.push_back({PlaceIdentifier{}, {static_cast<float>(i - 1) * 1.2F, 0.0F, 0.0F}, engine::math::Identity, false});
	level->SetAnimalSpawnData(std::move(animals));
	level->SetBusSpawnData({BusSpawnData{PlaceIdentifier{}}});
	return level;
}

}
