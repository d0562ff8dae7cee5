#pragma once
#include "gameplay/Data/IdentifierGOPathData.h"
#include "gameplay/Data/LevelData.h"

#include "framework/Data/FieldReader.h"

#include <stdexcept>

namespace Kestrane::Data {

/// A field of a level file that cannot be read: the miss says which field ("_animalsSpawnData[2].Positon.x")
/// and why. Thrown so that the first bad field ends the read of a record, however deep it lies.
class LevelFieldError final : public std::runtime_error {
public:
	explicit LevelFieldError(FieldMiss fieldMiss) : std::runtime_error(fieldMiss.path), miss(std::move(fieldMiss)) {}
	FieldMiss miss;
};

/// Reads the level records from their JSON form, which uses the records' own field names. Identities are
/// {"TextureIdentifier": "First", "TypeIdentifier": "Cow"}, vectors {"x", "y", "z"}, rotations
/// {"x", "y", "z", "w"} (normalised on reading). Every reader throws LevelFieldError naming the bad field.
class LevelJson final {
public:
	using Reader = OrderedFieldReader;

	[[nodiscard]] static LevelData ReadLevel(const Reader& root);
	[[nodiscard]] static IdentifierGOPathData ReadGOPathRow(const Reader& row);
	[[nodiscard]] static GameLogic::PlaceIdentifier ReadIdentifier(const Reader& at);
	[[nodiscard]] static engine::Vector3 ReadVector(const Reader& at);
	[[nodiscard]] static engine::Quaternion ReadQuaternion(const Reader& at);

	/// The field's value, or the LevelFieldError of its miss.
	template <class T>
	[[nodiscard]] static T Take(const Field<T>& field)
	{
		if (!field)
			throw LevelFieldError(field.miss());
		return *field;
	}
};

}
