#pragma once
#include "framework/Data/FieldReader.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Kestrane::Data {

/// Opens the game's JSON data files (configuration records, levels, settings) and reports what is wrong with
/// them, every line in the shape `<file>: <problem>; <what the game does instead>`. Nothing here throws,
/// whatever the file holds; what a bad file or field costs is the caller's verdict, passed as `instead`.
class DataFile final {
public:
	/// Whether a file that does not exist is worth an error: a configuration record or level the game ships
	/// is; an optional file (the player's settings) is not.
	enum class Absent { Reported, Quiet };

	/// The file's top-level object, or nothing with an error: a file that is not a regular file, cannot be
	/// read, or is not a JSON object (any error of the JSON reader).
	[[nodiscard]] static std::optional<nlohmann::ordered_json> ReadObject(
		const std::filesystem::path& file, std::string_view instead, Absent absent = Absent::Reported);

	/// The error line of one refused field.
	static void Report(std::string_view file, const FieldMiss& miss, std::string_view instead);

	/// Stores a read value in `target`, or reports the miss and leaves `target` as it is (its default). A field
	/// that is not there at all is reported only when `absent` says so; one there as null always is. False when
	/// the target kept its value.
	template <class T, class JsonT>
	static bool Keep(const Field<T>& field, const BasicFieldReader<JsonT>& at, T& target, std::string_view file,
		Absent absent = Absent::Reported, std::string_view instead = DefaultUsed)
	{
		if (field) {
			target = *field;
			return true;
		}
		if (at.exists() || absent == Absent::Reported)
			Report(file, field.miss(), instead);
		return false;
	}

	static constexpr std::string_view DefaultUsed = "its default is used";
};

}
