#pragma once
#include <cstddef>
#include <initializer_list>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Kestrane::Infastructure::Services {

/// Completed quest ids with their quest index, in the order the quests were completed: the stored text and
/// the lobby's rebuild follow that order. Lookups are hashed, so reading a long list stays linear. The members
/// are named as the standard containers it stands in for.
class CompletedQuestDictionary final {
public:
	using Entry = std::pair<std::string, int>;

	CompletedQuestDictionary() = default;
	CompletedQuestDictionary(std::initializer_list<Entry> entries)
	{
		for (const Entry& entry : entries)
			emplace(entry.first, entry.second);
	}

	/// Appends the completion; an id already present keeps its place and index. Returns whether it was added.
	bool emplace(std::string id, int index)
	{
		if (!_positions.emplace(id, _entries.size()).second)
			return false;
		_entries.emplace_back(std::move(id), index);
		return true;
	}
	void reserve(std::size_t count)
	{
		_entries.reserve(count);
		_positions.reserve(count);
	}
	[[nodiscard]] bool contains(const std::string& id) const { return _positions.contains(id); }
	[[nodiscard]] std::size_t count(const std::string& id) const { return contains(id) ? 1U : 0U; }
	[[nodiscard]] std::size_t size() const { return _entries.size(); }
	[[nodiscard]] bool empty() const { return _entries.empty(); }
	[[nodiscard]] std::vector<Entry>::const_iterator begin() const { return _entries.begin(); }
	[[nodiscard]] std::vector<Entry>::const_iterator end() const { return _entries.end(); }

	[[nodiscard]] bool operator==(const CompletedQuestDictionary& other) const { return _entries == other._entries; }

private:
	std::vector<Entry> _entries;
	std::unordered_map<std::string, std::size_t> _positions;
};

}
