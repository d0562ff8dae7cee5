/*
 * Holds the pictures and tips of the transition curtain, starting from built-in defaults that a
 * JSON file can replace. LoadFile treats the two lists separately, so one bad list is reported and
 * keeps its old content while the other is still taken. It returns true only when both were read.
 */
#include "framework/Infrastracture/LoadingCurtainDisplayData.h"

#include "framework/Data/ConfigRecordJson.h"
#include "framework/Data/DataFile.h"

namespace Kestrane::Infastructure {

namespace {

// A list of filled texts, taken only as a whole: one bad item keeps the default list.
bool ReadTexts(const Data::OrderedFieldReader& root, const char* field, std::vector<std::string>& out, const std::string& where)
{
	const Data::OrderedFieldReader list = root.Member(field);
	const auto count = list.List();
	if (!count || *count == 0) {
		Data::DataFile::Report(where, count ? list.Miss("holds no text") : count.miss(), Data::DataFile::DefaultUsed);
		return false;
	}
	// Gathered aside, so that out is untouched when a later item fails.
	std::vector<std::string> texts;
	for (std::size_t i = 0; i < *count; ++i) {
		const auto text = list.Item(i).FilledText();
		if (!text) {
			Data::DataFile::Report(where, text.miss(), Data::DataFile::DefaultUsed);
			return false;
		}
		texts.push_back(*text);
	}
	out = std::move(texts);
	return true;
}

}

LoadingCurtainDisplayData::LoadingCurtainDisplayData() : _icons{{"curtain_farm"}}, _text{"Tap an animal to send it to its bus."}
{
}

bool LoadingCurtainDisplayData::LoadFile(const std::string& path)
{
	const auto json = Data::ConfigRecordJson::ReadFile(path);
	if (!json)
		return false;
	const std::string where = std::filesystem::path(path).filename().string();
	const Data::OrderedFieldReader root(*json);
	std::vector<std::string> icons;
	bool complete = ReadTexts(root, "_icons", icons, where);
	if (complete) {
		_icons.clear();
		for (auto& name : icons)
			_icons.push_back({std::move(name)});
	}
	// ReadTexts stands first: with complete on the left, a failed icon list would skip reading the
	// tips.
	complete = ReadTexts(root, "_text", _text, where) && complete;
	return complete;
}

}
