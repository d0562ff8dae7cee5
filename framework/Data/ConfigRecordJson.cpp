/*
 * Converts records to and from JSON through the member list each record supplies, so no record
 * type needs its own code here. ReadRecord and WriteRecord go through that list and handle each
 * member by its kind. LoadRecordFile joins file reading to ReadRecord, and WriteFile replaces a
 * file by way of a temporary one.
 */
#include "framework/Data/ConfigRecordJson.h"

#include "engine/Log.h"

#include <fstream>

namespace Kestrane::Data {

using SpreadsheetSync::Data::BindableMember;
using SpreadsheetSync::Data::MemberKind;

namespace {

// One member by its kind; false (with the error said) when the file's value is refused.
bool ReadMember(BindableMember& member, const OrderedFieldReader& at, const std::string& file)
{
	switch (member.kind) {
	case MemberKind::Integer: return DataFile::Keep(at.Int(), at, *member.integer, file);
	case MemberKind::Float: return DataFile::Keep(at.Float(), at, *member.floating, file);
	case MemberKind::Text: return DataFile::Keep(at.Text(), at, *member.text, file);
	case MemberKind::Enumeration: {
		// Read into a local copy, so setEnum is called only with an accepted value and a refused
		// one leaves the record alone.
		int value = member.getEnum();
		const bool read = DataFile::Keep(at.OneOf(member.enumNames), at, value, file);
		if (read)
			member.setEnum(value);
		return read;
	}
	// A member without stored text counts as read, since WriteRecord leaves it out of the file.
	case MemberKind::Other: return member.storedText == nullptr || DataFile::Keep(at.Text(), at, *member.storedText, file);
	}
	return false;
}

ConfigRecordJson::Json WriteMember(const BindableMember& member)
{
	switch (member.kind) {
	case MemberKind::Integer: return *member.integer;
	case MemberKind::Float: return *member.floating;
	case MemberKind::Text: return *member.text;
	case MemberKind::Enumeration: {
		const int value = member.getEnum();
		// The value is an index into the names: with two names, 1 writes the second, while 5 has
		// no name and is written as the number.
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

bool ConfigRecordJson::ReadRecord(
	SpreadsheetSync::Data::IDataBindable& record, const OrderedFieldReader& at, const std::string& file)
{
	bool complete = true;
	// ReadMember stands left of `&&` so that it runs even after an earlier failure; swapped, the
	// first bad field would keep the rest from being read. The listed members point into the
	// record, so reading fills it directly.
	for (BindableMember& member : record.BindableMembers())
		complete = ReadMember(member, at.Member(member.name), file) && complete;
	return complete;
}

ConfigRecordJson::Json ConfigRecordJson::WriteRecord(SpreadsheetSync::Data::IDataBindable& record)
{
	// The ordered JSON type keeps insertion order, so the file follows the order of
	// BindableMembers.
	Json object = Json::object();
	for (const BindableMember& member : record.BindableMembers())
		if (member.kind != MemberKind::Other || member.storedText != nullptr)
			object[member.name] = WriteMember(member);
	return object;
}

bool ConfigRecordJson::WriteFile(const std::filesystem::path& file, const Json& json)
{
	// Writing beside the target and renaming at the end means a write failure detected below
	// leaves the old file in place.
	const std::filesystem::path temporary = file.string() + ".tmp";
	{
		// The enclosing block closes the stream before the rename, which Windows can refuse for an
		// open file.
		std::ofstream stream(temporary, std::ios::binary | std::ios::trunc);
		if (!stream) {
			engine::Log::Error(file.string() + ": the file cannot be written");
			return false;
		}
		stream << json.dump(2) << '\n';
		if (!stream.good()) {
			engine::Log::Error(file.string() + ": the file cannot be written");
			return false;
		}
	}
	std::error_code failure;
	std::filesystem::rename(temporary, file, failure);
	if (failure) {
		engine::Log::Error(file.string() + ": the file cannot be replaced: " + failure.message());
		return false;
	}
	return true;
}

bool ConfigRecordJson::LoadRecordFile(SpreadsheetSync::Data::IDataBindable& record, const std::filesystem::path& file)
{
	const auto json = ReadFile(file);
	if (!json)
		return false;
	// False here can still mean a partly filled record, as the fields that were accepted are kept.
	return ReadRecord(record, OrderedFieldReader(*json), file.filename().string());
}

}
