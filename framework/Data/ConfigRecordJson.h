#pragma once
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
/// record keeps its default for it.
class ConfigRecordJson final {
public:
	using Json = nlohmann::ordered_json;

	/// Fills the record from the object; returns false when any field was missing or of the wrong kind.
	static bool ReadRecord(SpreadsheetSync::Data::IDataBindable& record, const Json& object, const std::string& where);
	[[nodiscard]] static Json WriteRecord(SpreadsheetSync::Data::IDataBindable& record);

	/// The file's JSON, or nothing (with an error naming the file) when it is missing or malformed.
	[[nodiscard]] static std::optional<Json> ReadFile(const std::filesystem::path& file);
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
		const std::string where = file.filename().string();
		const auto records = json->find("records");
		if (!json->is_object() || records == json->end() || !records->is_array() || records->empty()) {
			ReportField(where, "records");
			return false;
		}
		if (const auto base = json->find("subAssetName"); base != json->end() && base->is_string())
			group.subAssetName = base->template get<std::string>();
		bool complete = true;
		std::vector<std::shared_ptr<T>> loaded;
		for (std::size_t i = 0; i < records->size(); ++i) {
			auto record = std::make_shared<T>();
			const Json& entry = (*records)[i];
			const std::string entryWhere = where + " records[" + std::to_string(i) + "]";
			if (!entry.is_object()) {
				ReportField(entryWhere, "(record)");
				complete = false;
				continue;
			}
			if (const auto name = entry.find("name"); name != entry.end() && name->is_string())
				record->name = name->template get<std::string>();
			complete = ReadRecord(*record, entry, entryWhere) && complete;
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

	static void ReportField(const std::string& where, const std::string& field);
};

}
