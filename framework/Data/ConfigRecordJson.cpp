#include "framework/Data/ConfigRecordJson.h"

#include "engine/Log.h"

#include <fstream>
#include <limits>
#include <sstream>

namespace Kestrane::Data {

using SpreadsheetSync::Data::BindableMember;
using SpreadsheetSync::Data::MemberKind;

namespace {

bool ReadMember(BindableMember& member, const ConfigRecordJson::Json& value)
{
	switch (member.kind) {
	case MemberKind::Integer:
		if (!value.is_number_integer() || value > std::numeric_limits<int>::max() || value < std::numeric_limits<int>::min())
			return false;
		*member.integer = value.get<int>();
		return true;
	case MemberKind::Float:
		if (!value.is_number())
			return false;
		*member.floating = static_cast<float>(value.get<double>());
		return true;
	case MemberKind::Text:
		if (!value.is_string())
			return false;
		*member.text = value.get<std::string>();
		return true;
	case MemberKind::Enumeration:
		if (!value.is_string())
			return false;
		for (std::size_t i = 0; i < member.enumNames.size(); ++i)
			if (member.enumNames[i] == value.get<std::string>()) {
				member.setEnum(static_cast<int>(i));
				return true;
			}
		return false;
	case MemberKind::Other:
		if (member.storedText == nullptr)
			return true;
		if (!value.is_string())
			return false;
		*member.storedText = value.get<std::string>();
		return true;
	}
	return false;
}

ConfigRecordJson::Json WriteMember(const BindableMember& member)
{
	switch (member.kind) {
	case MemberKind::Integer:
		return *member.integer;
	case MemberKind::Float:
		return *member.floating;
	case MemberKind::Text:
		return *member.text;
	case MemberKind::Enumeration: {
		const int value = member.getEnum();
		if (value >= 0 && value < static_cast<int>(member.enumNames.size()))
			return member.enumNames[static_cast<std::size_t>(value)];
		return value;
	}
	case MemberKind::Other:
		return member.storedText != nullptr ? ConfigRecordJson::Json(*member.storedText) : ConfigRecordJson::Json(nullptr);
	}
	return nullptr;
}

}

void ConfigRecordJson::ReportField(const std::string& where, const std::string& field)
{
	engine::Log::Error("Config " + where + ": the field \"" + field + "\" is missing or malformed; its default is used");
}

bool ConfigRecordJson::ReadRecord(SpreadsheetSync::Data::IDataBindable& record, const Json& object, const std::string& where)
{
	bool complete = true;
	for (BindableMember& member : record.BindableMembers()) {
		if (member.kind == MemberKind::Other && member.storedText == nullptr)
			continue;
		const auto it = object.find(member.name);
		if (it == object.end() || !ReadMember(member, *it)) {
			ReportField(where, member.name);
			complete = false;
		}
	}
	return complete;
}

ConfigRecordJson::Json ConfigRecordJson::WriteRecord(SpreadsheetSync::Data::IDataBindable& record)
{
	Json object = Json::object();
	for (const BindableMember& member : record.BindableMembers())
		if (member.kind != MemberKind::Other || member.storedText != nullptr)
			object[member.name] = WriteMember(member);
	return object;
}

std::optional<ConfigRecordJson::Json> ConfigRecordJson::ReadFile(const std::filesystem::path& file)
{
	std::ifstream stream(file, std::ios::binary);
	if (!stream) {
		engine::Log::Error("Config " + file.string() + ": the file cannot be read; the defaults are used");
		return std::nullopt;
	}
	std::stringstream text;
	text << stream.rdbuf();
	Json json = Json::parse(text.str(), nullptr, false);
	if (json.is_discarded() || !json.is_object()) {
		engine::Log::Error("Config " + file.string() + ": the file is not a JSON object; the defaults are used");
		return std::nullopt;
	}
	return json;
}

bool ConfigRecordJson::WriteFile(const std::filesystem::path& file, const Json& json)
{
	const std::filesystem::path temporary = file.string() + ".tmp";
	{
		std::ofstream stream(temporary, std::ios::binary | std::ios::trunc);
		if (!stream) {
			engine::Log::Error("Config " + file.string() + ": the file cannot be written");
			return false;
		}
		stream << json.dump(2) << '\n';
		if (!stream.good()) {
			engine::Log::Error("Config " + file.string() + ": the file cannot be written");
			return false;
		}
	}
	std::error_code failure;
	std::filesystem::rename(temporary, file, failure);
	if (failure) {
		engine::Log::Error("Config " + file.string() + ": the file cannot be replaced: " + failure.message());
		return false;
	}
	return true;
}

bool ConfigRecordJson::LoadRecordFile(SpreadsheetSync::Data::IDataBindable& record, const std::filesystem::path& file)
{
	const auto json = ReadFile(file);
	if (!json)
		return false;
	return ReadRecord(record, *json, file.filename().string());
}

}
