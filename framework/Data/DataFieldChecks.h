#pragma once
#include <nlohmann/json.hpp>

#include <filesystem>
#include <optional>
#include <string>

namespace Kestrane::Data {

/// Small checked reads of the game's JSON data files (settings, advertisement configuration). Every problem is
/// one error in the form `<file>: the field "<path>" <problem>; <what the game does instead>`, and the target
/// keeps the value it had (its default). Nothing here throws, whatever the file holds.
class DataFieldChecks final {
public:
	/// The file's top-level object. A missing file gives nothing quietly; one that is not a regular file,
	/// cannot be read or is not a JSON object (any error of the JSON reader) gives nothing with an error.
	[[nodiscard]] static std::optional<nlohmann::json> ReadObjectFile(const std::filesystem::path& file);

	/// An absent member leaves the target as it is; a present one (null included) must be of the target's kind
	/// and range.
	static void ReadText(const nlohmann::json& object, const std::string& file, const std::string& path, std::string& target);
	static void ReadBool(const nlohmann::json& object, const std::string& file, const std::string& path, bool& target);
	/// A finite number within [min, max], checked before it is narrowed to a float.
	static void ReadFloat(const nlohmann::json& object, const std::string& file, const std::string& path, float& target,
		double min, double max);
	/// A whole number within [min, max], checked before it is narrowed to an int.
	static void ReadInt(const nlohmann::json& object, const std::string& file, const std::string& path, int& target,
		long long min, long long max);

	/// The error line of one refused field.
	static void Report(const std::string& file, const std::string& path, const std::string& problem, const std::string& instead);
};

}
