/*
 * Turns the saved-progress tree into JSON text and back. Writing builds an ordered JSON tree part
 * by part and dumps it. Reading parses the text, turns away anything but an object or null, then
 * walks the tree with readers that report a bad member and go on, so one bad value does not cost
 * the whole save. The completed quests travel beside the tree, because its sorted keys would lose
 * their order. Absent parts stay null in the result.
 */
#include "framework/Infrastracture/Services/Saving/SaveDataJson.h"

#include "framework/Infrastracture/Services/Saving/ProgressTextParser.h"
#include "framework/Infrastracture/Services/Saving/SaveData.h"
#include "framework/Data/FieldReader.h"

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
	// to_chars adds no terminator, so the string is cut at result.ptr; the shortest form of a
	// float fits easily in 32 characters. Reading it back as a double gives the double nearest to
	// that short text, while converting the float directly would print 1799.983 with a tail of
	// extra digits.
	char buffer[32];
	const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
	return Json(std::stod(std::string(buffer, result.ptr)));
}

template <class T, class Write>
Json PartOrNull(const std::shared_ptr<T>& part, Write write)
{
	// Both branches have to be Json for the conditional to compile, hence the explicit null. The
	// writer runs only for a present part, so it can take a plain reference.
	return part ? write(*part) : Json(nullptr);
}

Json ToJson(const SaveData& data)
{
	// Each new key is appended to the ordered object, so the order of the assignments below is the
	// member order of the stored text. Moving one changes the text.
	Json root = Json::object();
	root["HealthData"] = PartOrNull(data.HealthData, [](const HealthData& health) {
		// A braced list whose items are pairs starting with a string becomes a JSON object, not an
		// array of arrays.
		return Json{{"Count", health.Count}, {"LastCloseTime", engine::Clock::FormatLocal(health.LastCloseTime)},
			{"RemainingTimeForNextHeart", FloatValue(health.RemainingTimeForNextHeart)}};
	});
	root["EconomyData"] = PartOrNull(data.EconomyData,
		[](const EconomyData& economy) { return Json{{"Coins", economy.Coins}, {"Stars", economy.Stars}}; });
	root["BoosterData"] = PartOrNull(data.BoosterData, [](const std::vector<BoosterData>& boosters) {
		// Starts as an array so that an empty list is written as [] and stays distinct from the
		// null of an absent part.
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
			// Container is the vector that the ordered map derives from, and its emplace_back does
			// not look at keys. A search would compare each new id with those before it, about
			// 500000 comparisons for 1000 quests.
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

using Reader = Data::FieldReader;

constexpr const char* ProgressFile = "Progress";
constexpr const char* DefaultUsed = "its default is used";

void Report(const Data::FieldMiss& miss, const char* instead = DefaultUsed)
{
	engine::Log::Warning(miss.Message(ProgressFile, instead));
}

// Absent or null keeps the default quietly (older saves lack newer members); any other miss is reported and
// keeps the default too.
template <class T>
void Keep(const Data::Field<T>& field, const Reader& at, T& out)
{
	if (field)
		out = *field;
	else if (at.present())
		Report(field.miss());
}

// A count below 0 is reported and reads as 0, one beyond a 32-bit integer's range as its largest value; a
// count of another kind keeps its default. False only for that last case.
bool ReadCount(const Reader& at, int& out)
{
	// An absent count is no failure: out keeps what the caller put there, and the result is true.
	if (!at.present())
		return true;
	const Data::Field<int> count = at.Int(0);
	if (count) {
		out = *count;
		return true;
	}
	const auto* value = at.json();
	// is_number_integer also holds for unsigned numbers, so a whole number goes on to the range
	// handling below and other kinds stop here.
	if (!value->is_number_integer()) {
		Report(count.miss());
		return false;
	}
	// The sign decides which end of the range was passed: -5 gives 0 and 3000000000 gives
	// 2147483647. The unsigned test has to come first, because a value above the long long range
	// would turn negative in the conversion.
	const bool negative = !value->is_number_unsigned() && value->get<long long>() < 0;
	out = negative ? 0 : std::numeric_limits<int>::max();
	Report(count.miss(), negative ? "it reads as 0" : "it reads as 2147483647");
	return true;
}
void ReadBool(const Reader& at, bool& out) { Keep(at.Bool(), at, out); }
void ReadFloat(const Reader& at, float& out) { Keep(at.Float(), at, out); }

void ReadTime(const Reader& at, engine::LocalTime& out)
{
	const Data::Field<std::string> text = at.Text();
	// A member that is not a text and a text that does not parse are separate misses with separate
	// messages; both leave out unchanged.
	if (!text) {
		if (at.present())
			Report(text.miss());
		return;
	}
	if (const auto parsed = engine::Clock::ParseIso8601Local(*text))
		out = *parsed;
	else
		Report(at.Miss("is not a local time with its offset"));
}

// A part present as an object is read member by member; null or absent stays absent.
template <class T, class Read>
std::shared_ptr<T> ReadPart(const Reader& at, Read read)
{
	if (!at.present())
		return nullptr;
	if (const auto object = at.Object(); !object) {
		Report(object.miss(), "the part is left out");
		return nullptr;
	}
	// Starts from the member defaults of the struct, and the reader overwrites only what the text
	// supplies. Settings that hold just Music as false come out with Vibro and Sound still true.
	auto part = std::make_shared<T>();
	read(at, *part);
	return part;
}

std::shared_ptr<std::vector<BoosterData>> ReadBoosters(const Reader& at)
{
	if (!at.present())
		return nullptr;
	const auto count = at.List();
	if (!count) {
		Report(count.miss(), "the part is left out");
		return nullptr;
	}
	auto boosters = std::make_shared<std::vector<BoosterData>>();
	for (std::size_t i = 0; i < *count; ++i) {
		BoosterData booster;
		// The result is ignored on purpose of position: an entry with a missing or wrong count
		// still goes in with 0, because its place in the list is the booster index and leaving it
		// out would shift the later boosters.
		ReadCount(at.Item(i).Member("Count"), booster.Count);
		boosters->push_back(booster);
	}
	return boosters;
}

using StoredCompletion = ProgressTextParser::Completion;

// The completions come in text order beside the tree, which keeps only the object they were in.
std::shared_ptr<CompletedQuestDictionary> ReadCompleted(const Reader& at, const std::vector<StoredCompletion>& stored)
{
	if (!at.present())
		return nullptr;
	// Created before the kind check, so a value of the wrong kind yields an empty dictionary,
	// while null is returned only for an absent one.
	auto done = std::make_shared<CompletedQuestDictionary>();
	if (const auto object = at.Object(); !object) {
		Report(object.miss(), "no quest counts as completed");
		return done;
	}
	done->reserve(stored.size());
	// Follows the stored order, so the dictionary is filled in the order the quests were
	// completed. An entry without an index is reported under its own id and skipped, and the rest
	// still count.
	for (const StoredCompletion& completion : stored) {
		if (!completion.index)
			Report(at.Member(completion.id).Miss("is not a whole number"), "the quest does not count as completed");
		else
			done->emplace(completion.id, *completion.index);
	}
	return done;
}

template <class T>
std::shared_ptr<std::vector<T>> ReadList(const Reader& at)
{
	if (!at.present())
		return nullptr;
	auto list = std::make_shared<std::vector<T>>();
	const auto count = at.List();
	if (!count) {
		Report(count.miss(), "the list is taken as empty");
		return list;
	}
	// A bad entry is dropped and the later ones close up, unlike in the booster list, where
	// positions have to hold.
	for (std::size_t i = 0; i < *count; ++i) {
		const Reader item = at.Item(i);
		// Has to be decided at compile time: with a plain if both branches would be compiled, and
		// a string cannot be pushed into a list of int.
		if constexpr (std::is_same_v<T, std::string>) {
			if (const auto text = item.Text())
				list->push_back(*text);
			else
				Report(text.miss(), "the entry is left out");
		} else {
			if (const auto number = item.Int())
				list->push_back(*number);
			else
				Report(number.miss(), "the entry is left out");
		}
	}
	return list;
}

std::shared_ptr<SaveData> FromJson(const ReadJson& tree, const std::vector<StoredCompletion>& completedOrder)
{
	const Reader root(tree);
	auto data = std::make_shared<SaveData>();
	data->HealthData = ReadPart<HealthData>(root.Member("HealthData"), [](const Reader& at, HealthData& h) {
		// A count of the wrong kind gets the fresh-install count, which only the economy knows (restored later).
		if (!ReadCount(at.Member("Count"), h.Count))
			h.Count = HealthData::UnreadCount;
		ReadTime(at.Member("LastCloseTime"), h.LastCloseTime);
		ReadFloat(at.Member("RemainingTimeForNextHeart"), h.RemainingTimeForNextHeart);
	});
	data->EconomyData = ReadPart<EconomyData>(root.Member("EconomyData"), [](const Reader& at, EconomyData& e) {
		ReadCount(at.Member("Coins"), e.Coins);
		ReadCount(at.Member("Stars"), e.Stars);
	});
	data->BoosterData = ReadBoosters(root.Member("BoosterData"));
	// Capturing by reference works because ReadPart calls the reader before it returns. If the
	// quest part itself is absent or not an object, the reader is not called and the completions
	// go unused.
	data->QuestSaveData = ReadPart<QuestSaveData>(root.Member("QuestSaveData"),
		[&](const Reader& at, QuestSaveData& q) { q.CompletedQuests = ReadCompleted(at.Member("CompletedQuests"), completedOrder); });
	data->SettingsData = ReadPart<SettingsData>(root.Member("SettingsData"), [](const Reader& at, SettingsData& s) {
		ReadBool(at.Member("Vibro"), s.Vibro);
		ReadBool(at.Member("Sound"), s.Sound);
		ReadBool(at.Member("Music"), s.Music);
	});
	data->TutorialData = ReadPart<TutorialData>(root.Member("TutorialData"), [](const Reader& at, TutorialData& t) {
		ReadBool(at.Member("IsGameTutorialShowed"), t.IsGameTutorialShowed);
		ReadBool(at.Member("IsLobbyTutorialShowed"), t.IsLobbyTutorialShowed);
	});
	ReadBool(root.Member("IsFirstLoad"), data->IsFirstLoad);
	ReadBool(root.Member("IsAcceptedGDPR"), data->IsAcceptedGDPR);
	// The result can be ignored, because a level of the wrong kind keeps the default 0 and needs
	// no marker, unlike the heart count.
	ReadCount(root.Member("Level"), data->Level);
	data->UnlockedFeatures = ReadList<std::string>(root.Member("UnlockedFeatures"));
	data->NotifiedAboutBoosters = ReadList<int>(root.Member("NotifiedAboutBoosters"));
	data->AnalyticsData = ReadPart<AnalyticsData>(root.Member("AnalyticsData"),
		[](const Reader& at, AnalyticsData& a) { ReadCount(at.Member("ShownRewardsCount"), a.ShownRewardsCount); });
	return data;
}

}

std::string SaveDataJson::ToText(const std::shared_ptr<SaveData>& saveData)
{
	if (!saveData)
		return "null";
	// Quest ids and feature names must be valid UTF-8, since dump() throws on other bytes by
	// default.
	return ToJson(*saveData).dump();
}

SaveDataJson::ReadResult SaveDataJson::FromText(std::string_view text)
{
	ReadResult result;
	ProgressTextParser::Result parsed = ProgressTextParser::Parse(text);
	const ReadJson& root = parsed.tree;
	// A failed parse arrives as a discarded value, so this has to be ruled out before the kind of
	// the root is looked at.
	if (root.is_discarded()) {
		result.readable = false;
		result.problem = "the text is not valid JSON";
		return result;
	}
	// A stored null is a valid outcome: readable stays true while the tree is null. That pair
	// tells a caller that no progress is stored, as opposed to a text that could not be read.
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
