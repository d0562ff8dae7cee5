/*
 * Builds level records from parsed JSON by descending from the root through one small function per
 * kind of record. Every value passes through Take, which throws on a miss, so the first bad field
 * unwinds the whole read and the caller gets no half-filled record. Lists of records share one
 * template that is handed the function for a single row.
 */
#include "gameplay/Data/LevelJson.h"

#include <vector>

namespace Kestrane::Data {

namespace {

using Reader = LevelJson::Reader;

std::vector<std::string> Names(const auto& names) { return {names.begin(), names.end()}; }

std::vector<GameLogic::PlaceIdentifier> ReadIdentifiers(const Reader& list)
{
	std::vector<GameLogic::PlaceIdentifier> identifiers;
	// An empty list is no error: the count is 0 and the result an empty vector.
	const std::size_t count = LevelJson::Take(list.List());
	for (std::size_t i = 0; i < count; ++i)
		identifiers.push_back(LevelJson::ReadIdentifier(list.Item(i)));
	return identifiers;
}

template <class Record, class ReadRecord>
std::vector<Record> ReadList(const Reader& list, ReadRecord read)
{
	std::vector<Record> records;
	const std::size_t count = LevelJson::Take(list.List());
	for (std::size_t i = 0; i < count; ++i) {
		// The row is checked to be an object before its reader runs, so a row of the wrong kind is
		// reported as itself and not through its first member.
		const Reader item = list.Item(i);
		(void)LevelJson::Take(item.Object());
		records.push_back(read(item));
	}
	return records;
}

AnimalSpawnData ReadAnimal(const Reader& item)
{
	AnimalSpawnData record;
	record.PlaceIdentifier = LevelJson::ReadIdentifier(item.Member("PlaceIdentifier"));
	// The key really is "Positon" in animal rows, while houses and belts use "Position";
	// correcting it here alone would make files with the present spelling fail.
	record.Positon = LevelJson::ReadVector(item.Member("Positon"));
	record.Quaternion = LevelJson::ReadQuaternion(item.Member("Quaternion"));
	record.IsHiding = LevelJson::Take(item.Member("IsHiding").Bool());
	return record;
}

BusSpawnData ReadBus(const Reader& item) { return BusSpawnData{LevelJson::ReadIdentifier(item.Member("PlaceIdentifier"))}; }

LittleHouseSpawnData ReadHouse(const Reader& item)
{
	LittleHouseSpawnData record;
	record.Position = LevelJson::ReadVector(item.Member("Position"));
	record.Rotation = LevelJson::ReadQuaternion(item.Member("Rotation"));
	record.PlaceIdentifiers = ReadIdentifiers(item.Member("PlaceIdentifiers"));
	return record;
}

ConveyerSpawnData ReadBelt(const Reader& item)
{
	ConveyerSpawnData record;
	record.Position = LevelJson::ReadVector(item.Member("Position"));
	record.Quaternion = LevelJson::ReadQuaternion(item.Member("Quaternion"));
	record.PlaceIdentifiers = ReadIdentifiers(item.Member("PlaceIdentifiers"));
	return record;
}

}

GameLogic::PlaceIdentifier LevelJson::ReadIdentifier(const Reader& at)
{
	(void)Take(at.Object());
	GameLogic::PlaceIdentifier identifier;
	// The number OneOf yields is cast straight to the enum, so the name table must list its names
	// in the order of the enumerators' values.
	identifier.TextureIdentifier = static_cast<GameLogic::TextureIdentifier>(
		Take(at.Member("TextureIdentifier").OneOf(Names(GameLogic::TextureIdentifierNames))));
	identifier.TypeIdentifier =
		static_cast<GameLogic::TypeIdentifier>(Take(at.Member("TypeIdentifier").OneOf(Names(GameLogic::TypeIdentifierNames))));
	return identifier;
}

engine::Vector3 LevelJson::ReadVector(const Reader& at)
{
	(void)Take(at.Object());
	// A braced list is evaluated from left to right, so x is read before y and y before z, and the
	// first bad one is named.
	return {Take(at.Member("x").Float()), Take(at.Member("y").Float()), Take(at.Member("z").Float())};
}

engine::Quaternion LevelJson::ReadQuaternion(const Reader& at)
{
	(void)Take(at.Object());
	// Read in the file's order, so the first bad one is named.
	const float x = Take(at.Member("x").Float());
	const float y = Take(at.Member("y").Float());
	const float z = Take(at.Member("z").Float());
	const float w = Take(at.Member("w").Float());
	// The constructor takes w first, although the file's fields are read with w last.
	const engine::Quaternion rotation(w, x, y, z);
	// A zero rotation has no direction to face; hand-typed values are kept as close to unit length as given.
	const float length = glm::length(rotation);
	// Guards the division below: {0, 0, 0, 0} has length 0 and is refused, while a w of 2 with
	// zeros elsewhere has length 2 and becomes a w of 1.
	if (length < 1e-5F)
		throw LevelFieldError(at.Miss("has no length, so it is no rotation"));
	return rotation / length;
}

IdentifierGOPathData LevelJson::ReadGOPathRow(const Reader& row)
{
	(void)Take(row.Object());
	IdentifierGOPathData data;
	data.PlaceIdentifier = ReadIdentifier(row.Member("PlaceIdentifier"));
	data.assetReference.key = Take(row.Member("assetReference").FilledText());
	return data;
}

LevelData LevelJson::ReadLevel(const Reader& root)
{
	LevelData level;
	level.IsHardLevel = Take(root.Member("IsHardLevel").Bool());
	level.SetAnimalSpawnData(ReadList<AnimalSpawnData>(root.Member("_animalsSpawnData"), ReadAnimal));
	level.SetBusSpawnData(ReadList<BusSpawnData>(root.Member("_busSpawnData"), ReadBus));
	level.SetLittleHouseSpawnData(ReadList<LittleHouseSpawnData>(root.Member("_littleHouseSpawnData"), ReadHouse));
	level.SetConveyerSpawnData(ReadList<ConveyerSpawnData>(root.Member("_conveyerSpawnData"), ReadBelt));
	return level;
}

}
