#include "gameplay/Data/LevelJson.h"

#include <cmath>
#include <vector>

namespace Kestrane::Data {

namespace {

using Json = LevelJson::Json;

std::string Join(const std::string& parent, const char* name)
{
	return parent.empty() ? std::string(name) : parent + "." + name;
}

std::string Item(const std::string& field, std::size_t index)
{
	return field + "[" + std::to_string(index) + "]";
}

float Number(const Json& object, const char* name, const std::string& field)
{
	const Json& value = LevelJson::Member(object, name, field);
	if (!value.is_number() || !std::isfinite(value.get<double>()))
		throw LevelFieldError(Join(field, name));
	return static_cast<float>(value.get<double>());
}

std::vector<GameLogic::PlaceIdentifier> ReadIdentifiers(const Json& object, const char* name, const std::string& field)
{
	std::vector<GameLogic::PlaceIdentifier> identifiers;
	const Json& list = LevelJson::Array(object, name, field);
	for (std::size_t i = 0; i < list.size(); ++i)
		identifiers.push_back(LevelJson::ReadIdentifier(list[i], Item(Join(field, name), i)));
	return identifiers;
}

template <class Record, class Reader>
std::vector<Record> ReadList(const Json& object, const char* name, Reader reader)
{
	std::vector<Record> records;
	const Json& list = LevelJson::Array(object, name, "");
	for (std::size_t i = 0; i < list.size(); ++i) {
		const std::string field = Item(name, i);
		if (!list[i].is_object())
			throw LevelFieldError(field);
		records.push_back(reader(list[i], field));
	}
	return records;
}

AnimalSpawnData ReadAnimal(const Json& item, const std::string& field)
{
	AnimalSpawnData record;
	record.PlaceIdentifier =
		LevelJson::ReadIdentifier(LevelJson::Member(item, "PlaceIdentifier", field), Join(field, "PlaceIdentifier"));
	record.Positon = LevelJson::ReadVector(LevelJson::Member(item, "Positon", field), Join(field, "Positon"));
	record.Quaternion =
		LevelJson::ReadQuaternion(LevelJson::Member(item, "Quaternion", field), Join(field, "Quaternion"));
	const Json& hiding = LevelJson::Member(item, "IsHiding", field);
	if (!hiding.is_boolean())
		throw LevelFieldError(Join(field, "IsHiding"));
	record.IsHiding = hiding.get<bool>();
	return record;
}

BusSpawnData ReadBus(const Json& item, const std::string& field)
{
	return BusSpawnData{
		LevelJson::ReadIdentifier(LevelJson::Member(item, "PlaceIdentifier", field), Join(field, "PlaceIdentifier"))};
}

LittleHouseSpawnData ReadHouse(const Json& item, const std::string& field)
{
	LittleHouseSpawnData record;
	record.Position = LevelJson::ReadVector(LevelJson::Member(item, "Position", field), Join(field, "Position"));
	record.Rotation = LevelJson::ReadQuaternion(LevelJson::Member(item, "Rotation", field), Join(field, "Rotation"));
	record.PlaceIdentifiers = ReadIdentifiers(item, "PlaceIdentifiers", field);
	return record;
}

ConveyerSpawnData ReadBelt(const Json& item, const std::string& field)
{
	ConveyerSpawnData record;
	record.Position = LevelJson::ReadVector(LevelJson::Member(item, "Position", field), Join(field, "Position"));
	record.Quaternion =
		LevelJson::ReadQuaternion(LevelJson::Member(item, "Quaternion", field), Join(field, "Quaternion"));
	record.PlaceIdentifiers = ReadIdentifiers(item, "PlaceIdentifiers", field);
	return record;
}

}

const Json& LevelJson::Member(const Json& object, const char* name, const std::string& field)
{
	if (!object.is_object())
		throw LevelFieldError(field.empty() ? std::string(name) : field);
	const auto it = object.find(name);
	if (it == object.end())
		throw LevelFieldError(Join(field, name));
	return *it;
}

const Json& LevelJson::Array(const Json& object, const char* name, const std::string& field)
{
	const Json& value = Member(object, name, field);
	if (!value.is_array())
		throw LevelFieldError(Join(field, name));
	return value;
}

std::string LevelJson::ReadText(const Json& object, const std::string& field)
{
	if (!object.is_string() || object.get<std::string>().empty())
		throw LevelFieldError(field);
	return object.get<std::string>();
}

GameLogic::PlaceIdentifier LevelJson::ReadIdentifier(const Json& object, const std::string& field)
{
	const Json& texture = Member(object, "TextureIdentifier", field);
	const Json& type = Member(object, "TypeIdentifier", field);
	GameLogic::PlaceIdentifier identifier;
	const auto textureValue = texture.is_string() ? GameLogic::TryParseTextureIdentifier(texture.get<std::string>())
												  : std::nullopt;
	if (!textureValue)
		throw LevelFieldError(Join(field, "TextureIdentifier"));
	const auto typeValue = type.is_string() ? GameLogic::TryParseTypeIdentifier(type.get<std::string>()) : std::nullopt;
	if (!typeValue)
		throw LevelFieldError(Join(field, "TypeIdentifier"));
	identifier.TextureIdentifier = *textureValue;
	identifier.TypeIdentifier = *typeValue;
	return identifier;
}

engine::Vector3 LevelJson::ReadVector(const Json& object, const std::string& field)
{
	if (!object.is_object())
		throw LevelFieldError(field);
	return {Number(object, "x", field), Number(object, "y", field), Number(object, "z", field)};
}

engine::Quaternion LevelJson::ReadQuaternion(const Json& object, const std::string& field)
{
	if (!object.is_object())
		throw LevelFieldError(field);
	const engine::Quaternion rotation(Number(object, "w", field), Number(object, "x", field),
		Number(object, "y", field), Number(object, "z", field));
	// A zero rotation has no direction to face; hand-typed values are kept as close to unit length as given.
	const float length = glm::length(rotation);
	if (length < 1e-5F)
		throw LevelFieldError(field);
	return rotation / length;
}

IdentifierGOPathData LevelJson::ReadGOPathRow(const Json& object, const std::string& field)
{
	IdentifierGOPathData row;
	row.PlaceIdentifier = ReadIdentifier(Member(object, "PlaceIdentifier", field), Join(field, "PlaceIdentifier"));
	row.assetReference.key = ReadText(Member(object, "assetReference", field), Join(field, "assetReference"));
	return row;
}

LevelData LevelJson::ReadLevel(const Json& object)
{
	LevelData level;
	const Json& hard = Member(object, "IsHardLevel", "");
	if (!hard.is_boolean())
		throw LevelFieldError("IsHardLevel");
	level.IsHardLevel = hard.get<bool>();
	level.SetAnimalSpawnData(ReadList<AnimalSpawnData>(object, "_animalsSpawnData", ReadAnimal));
	level.SetBusSpawnData(ReadList<BusSpawnData>(object, "_busSpawnData", ReadBus));
	level.SetLittleHouseSpawnData(ReadList<LittleHouseSpawnData>(object, "_littleHouseSpawnData", ReadHouse));
	level.SetConveyerSpawnData(ReadList<ConveyerSpawnData>(object, "_conveyerSpawnData", ReadBelt));
	return level;
}

}
