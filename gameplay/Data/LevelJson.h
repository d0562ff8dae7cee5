#pragma once
#include "gameplay/Data/IdentifierGOPathData.h"
#include "gameplay/Data/LevelData.h"

#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string>

namespace Kestrane::Data {

/// A field of a level file that is missing or malformed; `field` is its path in the file
/// ("_animalsSpawnData[2].Positon.x").
class LevelFieldError final : public std::runtime_error {
public:
	explicit LevelFieldError(std::string fieldPath) : std::runtime_error(fieldPath), field(std::move(fieldPath)) {}
	std::string field;
};

/// Reads the level records from their JSON form, which uses the records' own field names. Identities are
/// {"TextureIdentifier": "First", "TypeIdentifier": "Cow"}, vectors {"x", "y", "z"}, rotations
/// {"x", "y", "z", "w"} (normalised on reading). Every reader throws LevelFieldError naming the bad field.
class LevelJson final {
public:
	using Json = nlohmann::ordered_json;

	[[nodiscard]] static LevelData ReadLevel(const Json& object);
	[[nodiscard]] static IdentifierGOPathData ReadGOPathRow(const Json& object, const std::string& field);
	[[nodiscard]] static GameLogic::PlaceIdentifier ReadIdentifier(const Json& object, const std::string& field);
	[[nodiscard]] static engine::Vector3 ReadVector(const Json& object, const std::string& field);
	[[nodiscard]] static engine::Quaternion ReadQuaternion(const Json& object, const std::string& field);
	[[nodiscard]] static std::string ReadText(const Json& object, const std::string& field);

	/// The member `name` of `object`, or a LevelFieldError naming `field`.
	[[nodiscard]] static const Json& Member(const Json& object, const char* name, const std::string& field);
	/// The member `name` of `object` as an array.
	[[nodiscard]] static const Json& Array(const Json& object, const char* name, const std::string& field);
};

}
