#pragma once
#include "framework/Data/DataFile.h"
#include "framework/Data/FieldReader.h"
#include "framework/SpreadsheetSync/Data/DataAsset.h"
#include "framework/SpreadsheetSync/Data/IDataBindable.h"
#include "framework/SpreadsheetSync/Data/TypedDataAssetGroup.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>
#include <string>

namespace Kestrane::Data {

/// Configuration records as JSON files in assets/config. A record file is one object with a member per
/// bindable member; a group file is {"subAssetName": ..., "records": [{"name": ..., members...}, ...]}.
/// Reading validates: a missing or malformed file or field is an error naming the file and the field, and the
/// record keeps its default for it. `file` in the signatures below is the name the messages show.
class ConfigRecordJson final {
public:
	using Json = nlohmann::ordered_json;

	/// Fills the record from the object at `at`; returns false when any field was missing or of the wrong kind.
	static bool ReadRecord(SpreadsheetSync::Data::IDataBindable& record, const OrderedFieldReader& at, const std::string& file);
	[[nodiscard]] static Json WriteRecord(SpreadsheetSync::Data::IDataBindable& record);

	/// The file's JSON, or nothing (with an error naming the file) when it is missing or malformed.
	[[nodiscard]] static std::optional<Json> ReadFile(const std::filesystem::path& file)
	{
		return DataFile::ReadObject(file, "the defaults are used");
	}
	/// Writes pretty JSON with a final line break; false (and an error) when it cannot be written.
	static bool WriteFile(const std::filesystem::path& file, const Json& json);

	/// Loads a single-record file into the record; on a bad file the record keeps its defaults.
	static bool LoadRecordFile(SpreadsheetSync::Data::IDataBindable& record, const std::filesystem::path& file);

	/// Loads a group file; on a bad file (or no records) the group keeps the records it has.
	template <class T>
	static bool LoadGroupFile(SpreadsheetSync::Data::TypedDataAssetGroup<T>& group, const std::filesystem::path& file)
	{
		const auto json = ReadFile(file);
		if (!json)
			return false;
		const std::string name = file.filename().string();
		const OrderedFieldReader root(*json);
		const OrderedFieldReader list = root.Member("records");
		const Field<std::size_t> count = list.List();
		if (!count || *count == 0) {
			DataFile::Report(name, count ? list.Miss("holds no record") : count.miss(), KeepsRecords);
			return false;
		}
		const OrderedFieldReader base = root.Member("subAssetName");
		DataFile::Keep(base.Text(), base, group.subAssetName, name, DataFile::Absent::Quiet);
		bool complete = true;
		std::vector<std::shared_ptr<T>> loaded;
		for (std::size_t i = 0; i < *count; ++i) {
			const OrderedFieldReader entry = list.Item(i);
			if (const auto object = entry.Object(); !object) {
				DataFile::Report(name, object.miss(), "that record is skipped");
				complete = false;
				continue;
			}
			auto record = std::make_shared<T>();
			const OrderedFieldReader recordName = entry.Member("name");
			DataFile::Keep(recordName.Text(), recordName, record->name, name, DataFile::Absent::Quiet);
			complete = ReadRecord(*record, entry, name) && complete;
			loaded.push_back(std::move(record));
		}
		group.ClearRecords();
		for (auto& record : loaded)
			group.Add(std::move(record));
		return complete;
	}
	template <class T>
	[[nodiscard]] static Json WriteGroup(SpreadsheetSync::Data::TypedDataAssetGroup<T>& group)
	{
		Json records = Json::array();
		for (const auto& record : group.records()) {
			Json entry = Json::object();
			entry["name"] = record->name;
			const Json members = WriteRecord(*record);
			for (const auto& [key, value] : members.items())
				entry[key] = value;
			records.push_back(entry);
		}
		return Json{{"subAssetName", group.subAssetName}, {"records", records}};
	}

private:
	static constexpr std::string_view KeepsRecords = "the group keeps the records it has";
};

}
