#include "framework/Infrastracture/Services/Saving/ProgressTextParser.h"

#include <cstdint>
#include <limits>
#include <utility>

namespace Kestrane::Infastructure::Services {

namespace {

using Json = nlohmann::json;

// Builds the tree from the reader's events; the members of the completed quests go to their own list.
class TreeBuilder final : public nlohmann::json_sax<Json> {
public:
	explicit TreeBuilder(ProgressTextParser::Result& result) : _result(result) {}

	bool null() override { return Value(Json(nullptr)); }
	bool boolean(bool value) override { return Value(Json(value)); }
	bool number_integer(number_integer_t value) override
	{
		if (InCompletions())
			return Index(value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max(), value);
		return Value(Json(value));
	}
	bool number_unsigned(number_unsigned_t value) override
	{
		if (InCompletions())
			return Index(value <= static_cast<number_unsigned_t>(std::numeric_limits<int>::max()), static_cast<std::int64_t>(value));
		return Value(Json(value));
	}
	bool number_float(number_float_t value, const string_t&) override { return Value(Json(value)); }
	bool string(string_t& value) override { return Value(Json(std::move(value))); }
	bool binary(binary_t& value) override { return Value(Json::binary(std::move(value))); }

	bool start_object(std::size_t) override { return Open(Json::object()); }
	bool start_array(std::size_t) override { return Open(Json::array()); }
	bool end_object() override { return Close(); }
	bool end_array() override { return Close(); }
	bool key(string_t& name) override
	{
		if (_skipDepth > 0)
			return true;
		_keys.back() = name;
		if (InCompletions())
			_result.completions.push_back({name, std::nullopt});
		return true;
	}
	bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception&) override { return false; }

private:
	// Directly inside "QuestSaveData"."CompletedQuests" of the root.
	[[nodiscard]] bool InCompletions() const
	{
		return _skipDepth == 0 && _open.size() == 3 && _keys[0] == "QuestSaveData" && _keys[1] == "CompletedQuests" &&
			_open.back()->is_object();
	}

	bool Index(bool fits, std::int64_t value)
	{
		if (fits)
			_result.completions.back().index = static_cast<int>(value);
		return true;
	}

	bool Value(Json value)
	{
		if (_skipDepth > 0 || InCompletions())
			return true;
		Place(std::move(value));
		return true;
	}

	bool Open(Json container)
	{
		// An object or a list as a completion's value holds no index; its content is skipped.
		if (_skipDepth > 0 || InCompletions()) {
			++_skipDepth;
			return true;
		}
		_open.push_back(Place(std::move(container)));
		_keys.emplace_back();
		return true;
	}

	bool Close()
	{
		if (_skipDepth > 0) {
			--_skipDepth;
			return true;
		}
		_open.pop_back();
		_keys.pop_back();
		return true;
	}

	// Puts a value where the reader stands: the root, the end of the open list, or the open object's last key.
	// The open containers stay where they are: nothing is added beside one while it is open.
	Json* Place(Json value)
	{
		if (_open.empty()) {
			_result.tree = std::move(value);
			return &_result.tree;
		}
		Json& parent = *_open.back();
		if (parent.is_array()) {
			parent.push_back(std::move(value));
			return &parent.back();
		}
		Json& member = parent[_keys.back()];
		member = std::move(value);
		return &member;
	}

	ProgressTextParser::Result& _result;
	std::vector<Json*> _open;
	// The last key read in each open container (empty for a list).
	std::vector<std::string> _keys;
	int _skipDepth = 0;
};

}

ProgressTextParser::Result ProgressTextParser::Parse(std::string_view text)
{
	Result result;
	TreeBuilder builder(result);
	try {
		result.parsed = Json::sax_parse(text.begin(), text.end(), &builder);
	} catch (const Json::exception&) {
		result.parsed = false;
	}
	if (!result.parsed) {
		result.tree = Json(Json::value_t::discarded);
		result.completions.clear();
	}
	return result;
}

}
