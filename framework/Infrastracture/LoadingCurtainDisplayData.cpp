#include "framework/Infrastracture/LoadingCurtainDisplayData.h"

#include "framework/Data/ConfigRecordJson.h"

namespace Kestrane::Infastructure {

namespace {

bool ReadTexts(const Data::ConfigRecordJson::Json& json, const char* field, std::vector<std::string>& out, const std::string& where)
{
	const auto it = json.find(field);
	if (it == json.end() || !it->is_array()) {
		Data::ConfigRecordJson::ReportField(where, field);
		return false;
	}
	std::vector<std::string> texts;
	for (const auto& entry : *it)
		if (entry.is_string() && !entry.get<std::string>().empty())
			texts.push_back(entry.get<std::string>());
	if (texts.empty() || texts.size() != it->size()) {
		Data::ConfigRecordJson::ReportField(where, field);
		return false;
	}
	out = std::move(texts);
	return true;
}

}

LoadingCurtainDisplayData::LoadingCurtainDisplayData() : _icons{{"curtain_farm"}}, _text{"Tap an animal to send it to its bus."} {}

bool LoadingCurtainDisplayData::LoadFile(const std::string& path)
{
	const auto json = Data::ConfigRecordJson::ReadFile(path);
	if (!json)
		return false;
	const std::string where = std::filesystem::path(path).filename().string();
	std::vector<std::string> icons;
	bool complete = ReadTexts(*json, "_icons", icons, where);
	if (complete) {
		_icons.clear();
		for (auto& name : icons)
			_icons.push_back({std::move(name)});
	}
	complete = ReadTexts(*json, "_text", _text, where) && complete;
	return complete;
}

}
