/*
 * Turns a file on disk into a JSON object that keeps its members in file order, or into an empty
 * result. The checks run from the outside in (existence, kind of file, reading, parsing, top-level
 * type), and the first that fails ends the call. Report logs a single field's miss once the object
 * is being read.
 */
#include "framework/Data/DataFile.h"

#include "engine/Log.h"

#include <fstream>
#include <sstream>

namespace Kestrane::Data {

namespace {

void ReportFile(const std::filesystem::path& file, const std::string& problem, std::string_view instead)
{
	engine::Log::Error(file.string() + ": " + problem + "; " + std::string(instead));
}

}

std::optional<nlohmann::ordered_json> DataFile::ReadObject(
	const std::filesystem::path& file, std::string_view instead, Absent absent)
{
	std::error_code error;
	const auto status = std::filesystem::status(file, error);
	// Comes before the error test, since status may set the error code for a missing file too and
	// Quiet silences this case alone.
	if (status.type() == std::filesystem::file_type::not_found) {
		if (absent == Absent::Reported)
			ReportFile(file, "the file is missing", instead);
		return std::nullopt;
	}
	if (error || !std::filesystem::is_regular_file(status)) {
		ReportFile(file, "the file is not a file that can be read", instead);
		return std::nullopt;
	}
	std::ifstream stream(file, std::ios::binary);
	std::ostringstream text;
	text << stream.rdbuf();
	if (!stream || stream.bad()) {
		ReportFile(file, "the file cannot be read", instead);
		return std::nullopt;
	}
	nlohmann::ordered_json json;
	try {
		json = nlohmann::ordered_json::parse(text.str());
	} catch (const nlohmann::ordered_json::exception& failure) {
		ReportFile(file, std::string("the file is not valid JSON (") + failure.what() + ")", instead);
		return std::nullopt;
	}
	if (!json.is_object()) {
		ReportFile(file, "the file is not a JSON object", instead);
		return std::nullopt;
	}
	return json;
}

void DataFile::Report(std::string_view file, const FieldMiss& miss, std::string_view instead)
{
	engine::Log::Error(miss.Message(file, instead));
}

}
