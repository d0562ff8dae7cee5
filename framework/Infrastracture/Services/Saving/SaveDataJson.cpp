#include "framework/Infrastracture/Services/Saving/SaveDataJson.h"

#include "framework/Infrastracture/Services/Saving/ProgressTextParser.h"
#include "framework/Infrastracture/Services/Saving/SaveData.h"

#include "engine/Clock.h"
#include "engine/Log.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <limits>
#include <vector>

namespace Kestrane::Infastructure::Services {

namespace {

// Written with the members in the order the game declares them; read from a sorted tree, with the completed
// quests beside it in their stored order (ProgressTextParser).
using Json = nlohmann::ordered_json;
using ReadJson = nlohmann::json;

// The countdown is a 32-bit float: write its shortest text, so 1799.983 stays 1799.983 and 1800 reads 1800.0.
Json FloatValue(float value)
{
	char buffer[32];
	const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
	return Json(std::stod(std::string(buffer, result.ptr)));
}

template <class T, class Write>
Json PartOrNull(const std::shared_ptr<T>& part, Write write)
{
	return part ? write(*part) : Json(nullptr);
}

Json ToJson(const SaveData& data)
{
	Json root = Json::object();
	root["HealthData"] = PartOrNull(data.HealthData, [](const HealthData& health) {
		return Json{{"Count", health.Count}, {"LastCloseTime", engine::Clock::FormatLocal(health.LastCloseTime)},
			{"RemainingTimeForNextHeart", FloatValue(health.RemainingTimeForNextHeart)}};
	});
	root["EconomyData"] = PartOrNull(data.EconomyData,
		[](const EconomyData& economy) { return Json{{"Coins", economy.Coins}, {"Stars", economy.Stars}}; });
	root["BoosterData"] = PartOrNull(data.BoosterData, [](const std::vector<BoosterData>& boosters) {
		Json list = Json::array();
		for (const BoosterData& booster : boosters)
			list.push_back(Json{{"Count", booster.Count}});
		return list;
	});
	root["QuestSaveData"] = PartOrNull(data.QuestSaveData, [](const QuestSaveData& quests) {
		Json part = Json::object();
		part["CompletedQuests"] = PartOrNull(quests.CompletedQuests, [](const CompletedQuestDictionary& done) {
			// The ids are unique already; appending skips the ordered object's search for an existing key.
			Json dictionary = Json::object();
			auto& members = static_cast<Json::object_t::Container&>(dictionary.get_ref<Json::object_t&>());
			members.reserve(done.size());
			for (const auto& [id, index] : done)
				members.emplace_back(id, Json(index));
			return dictionary;
		});
		return part;
	});
	root["SettingsData"] = PartOrNull(data.SettingsData, [](const SettingsData& settings) {
		return Json{{"Vibro", settings.Vibro}, {"Sound", settings.Sound}, {"Music", settings.Music}};
	});
	root["TutorialData"] = PartOrNull(data.TutorialData, [](const TutorialData& tutorials) {
		return Json{{"IsGameTutorialShowed", tutorials.IsGameTutorialShowed},
			{"IsLobbyTutorialShowed", tutorials.IsLobbyTutorialShowed}};
	});
	root["IsFirstLoad"] = data.IsFirstLoad;
	root["IsAcceptedGDPR"] = data.IsAcceptedGDPR;
	root["Level"] = data.Level;
	root["UnlockedFeatures"] = PartOrNull(data.UnlockedFeatures, [](const std::vector<std::string>& names) { return Json(names); });
	root["NotifiedAboutBoosters"] = PartOrNull(data.NotifiedAboutBoosters, [](const std::vector<int>& ids) { return Json(ids); });
	root["AnalyticsData"] = PartOrNull(data.AnalyticsData,
		[](const AnalyticsData& analytics) { return Json{{"ShownRewardsCount", analytics.ShownRewardsCount}}; });
	return root;
}

void WrongKind(const std::string& field)
{
	engine::Log::Warning("Progress: the field " + field + " has the wrong kind of value; its default is used");
}

// Reads one member: absent or null keeps the default; a value of another kind is reported and keeps it too.
// A count below its least value (0 for every count of the tree) is reported and takes that least value, as
// does one beyond a 32-bit integer's range its nearest end.
bool ReadInt(const ReadJson& object, const char* name, int& out, const std::string& path, int least = std::numeric_limits<int>::min())
{
	const auto it = object.find(name);
	if (it == object.end() || it->is_null())
		return true;
	if (!it->is_number_integer()) {
		WrongKind(path + name);
		return false;
	}
	const bool aboveAll = it->is_number_unsigned() ? it->get<unsigned long long>() > static_cast<unsigned long long>(std::numeric_limits<int>::max())
												   : it->get<long long>() > std::numeric_limits<int>::max();
	if (aboveAll) {
		engine::Log::Warning("Progress: the field " + path + name + " is beyond the largest count; it reads as " +
			std::to_string(std::numeric_limits<int>::max()));
		out = std::numeric_limits<int>::max();
		return true;
	}
	const long long value = it->get<long long>();
	if (value < least) {
		engine::Log::Warning("Progress: the field " + path + name + " is " + std::to_string(value) + ", below " +
			std::to_string(least) + "; it reads as " + std::to_string(least));
		out = least;
		return true;
	}
	out = static_cast<int>(value);
	return true;
}

void ReadBool(const ReadJson& object, const char* name, bool& out, const std::string& path)
{
	const auto it = object.find(name);
	if (it == object.end() || it->is_null())
		return;
	if (!it->is_boolean()) {
		WrongKind(path + name);
		return;
	}
	out = it->get<bool>();
}

void ReadFloat(const ReadJson& object, const char* name, float& out, const std::string& path)
{
	const auto it = object.find(name);
	if (it == object.end() || it->is_null())
		return;
	if (!it->is_number()) {
		WrongKind(path + name);
		return;
	}
	out = static_cast<float>(it->get<double>());
}

void ReadTime(const ReadJson& object, const char* name, engine::LocalTime& out, const std::string& path)
{
	const auto it = object.find(name);
	if (it == object.end() || it->is_null())
		return;
	const auto parsed = it->is_string() ? engine::Clock::ParseIso8601Local(it->get<std::string>()) : std::nullopt;
	if (!parsed) {
		WrongKind(path + name);
		return;
	}
	out = *parsed;
}

// A part present as an object is read member by member; null or absent stays absent.
template <class T, class Read>
std::shared_ptr<T> ReadPart(const ReadJson& root, const char* name, Read read)
{
	const auto it = root.find(name);
	if (it == root.end() || it->is_null())
		return nullptr;
	if (!it->is_object()) {
		WrongKind(name);
		return nullptr;
	}
	auto part = std::make_shared<T>();
	read(*it, *part, std::string(name) + ".");
	return part;
}

std::shared_ptr<std::vector<BoosterData>> ReadBoosters(const ReadJson& root)
{
	const auto it = root.find("BoosterData");
	if (it == root.end() || it->is_null())
		return nullptr;
	if (!it->is_array()) {
		WrongKind("BoosterData");
		return nullptr;
	}
	auto boosters = std::make_shared<std::vector<BoosterData>>();
	for (const ReadJson& entry : *it) {
		BoosterData booster;
		if (entry.is_object())
			ReadInt(entry, "Count", booster.Count, "BoosterData[].", 0);
		boosters->push_back(booster);
	}
	return boosters;
}

using StoredCompletion = ProgressTextParser::Completion;

// The completions come in text order beside the tree, which keeps only the object they were in.
std::shared_ptr<CompletedQuestDictionary> ReadCompleted(const ReadJson& quests, const std::vector<StoredCompletion>& stored)
{
	const auto it = quests.find("CompletedQuests");
	if (it == quests.end() || it->is_null())
		return nullptr;
	auto done = std::make_shared<CompletedQuestDictionary>();
	if (!it->is_object()) {
		WrongKind("QuestSaveData.CompletedQuests");
		return done;
	}
	done->reserve(stored.size());
	for (const StoredCompletion& completion : stored) {
		if (!completion.index)
			WrongKind("QuestSaveData.CompletedQuests." + completion.id);
		else
			done->emplace(completion.id, *completion.index);
	}
	return done;
}

template <class T>
std::shared_ptr<std::vector<T>> ReadList(const ReadJson& root, const char* name)
{
	const auto it = root.find(name);
	if (it == root.end() || it->is_null())
		return nullptr;
	auto list = std::make_shared<std::vector<T>>();
	if (!it->is_array()) {
		WrongKind(name);
		return list;
	}
	for (const ReadJson& entry : *it) {
		if constexpr (std::is_same_v<T, std::string>) {
			if (entry.is_string())
				list->push_back(entry.get<std::string>());
			else
				WrongKind(std::string(name) + "[]");
		} else {
			if (entry.is_number_integer())
				list->push_back(entry.get<T>());
			else
				WrongKind(std::string(name) + "[]");
		}
	}
	return list;
}

std::shared_ptr<SaveData> FromJson(const ReadJson& root, const std::vector<StoredCompletion>& completedOrder)
{
	auto data = std::make_shared<SaveData>();
	data->HealthData = ReadPart<HealthData>(root, "HealthData", [](const ReadJson& j, HealthData& h, const std::string& p) {
		// A count of the wrong kind gets the fresh-install count, which only the economy knows (restored later).
		if (!ReadInt(j, "Count", h.Count, p, 0))
			h.Count = HealthData::UnreadCount;
		ReadTime(j, "LastCloseTime", h.LastCloseTime, p);
		ReadFloat(j, "RemainingTimeForNextHeart", h.RemainingTimeForNextHeart, p);
	});
	data->EconomyData = ReadPart<EconomyData>(root, "EconomyData", [](const ReadJson& j, EconomyData& e, const std::string& p) {
		ReadInt(j, "Coins", e.Coins, p, 0);
		ReadInt(j, "Stars", e.Stars, p, 0);
	});
	data->BoosterData = ReadBoosters(root);
	data->QuestSaveData = ReadPart<QuestSaveData>(root, "QuestSaveData",
		[&](const ReadJson& j, QuestSaveData& q, const std::string&) { q.CompletedQuests = ReadCompleted(j, completedOrder); });
	data->SettingsData = ReadPart<SettingsData>(root, "SettingsData", [](const ReadJson& j, SettingsData& s, const std::string& p) {
		ReadBool(j, "Vibro", s.Vibro, p);
		ReadBool(j, "Sound", s.Sound, p);
		ReadBool(j, "Music", s.Music, p);
	});
	data->TutorialData = ReadPart<TutorialData>(root, "TutorialData", [](const ReadJson& j, TutorialData& t, const std::string& p) {
		ReadBool(j, "IsGameTutorialShowed", t.IsGameTutorialShowed, p);
		ReadBool(j, "IsLobbyTutorialShowed", t.IsLobbyTutorialShowed, p);
	});
	ReadBool(root, "IsFirstLoad", data->IsFirstLoad, "");
	ReadBool(root, "IsAcceptedGDPR", data->IsAcceptedGDPR, "");
	ReadInt(root, "Level", data->Level, "", 0);
	data->UnlockedFeatures = ReadList<std::string>(root, "UnlockedFeatures");
	data->NotifiedAboutBoosters = ReadList<int>(root, "NotifiedAboutBoosters");
	data->AnalyticsData = ReadPart<AnalyticsData>(root, "AnalyticsData", [](const ReadJson& j, AnalyticsData& a, const std::string& p) {
		ReadInt(j, "ShownRewardsCount", a.ShownRewardsCount, p, 0);
	});
	return data;
}

}

std::string SaveDataJson::ToText(const std::shared_ptr<SaveData>& saveData)
{
	if (!saveData)
		return "null";
	return ToJson(*saveData).dump();
}

SaveDataJson::ReadResult SaveDataJson::FromText(std::string_view text)
{
	ReadResult result;
	ProgressTextParser::Result parsed = ProgressTextParser::Parse(text);
	const ReadJson& root = parsed.tree;
	if (root.is_discarded()) {
		result.readable = false;
		result.problem = "the text is not valid JSON";
		return result;
	}
	if (root.is_null())
		return result;
	if (!root.is_object()) {
		result.readable = false;
		result.problem = "the text is not a JSON object";
		return result;
	}
	result.saveData = FromJson(root, parsed.completions);
	return result;
}

}
