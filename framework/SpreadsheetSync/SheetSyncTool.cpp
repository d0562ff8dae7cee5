/*
 * Updates the game's configuration files from a published spreadsheet page. Run loads the records,
 * downloads and parses the page, binds its rows to the records in memory, checks the result, and
 * writes the files whose content changed. The order matters: each step that can refuse the data
 * comes before the first write, so a refused page leaves the files as they were. Run returns 0 on
 * success and 1 on failure, and the reasons go to the log while the summary goes to the report
 * stream.
 */
#include "framework/SpreadsheetSync/SheetSyncTool.h"

#include "framework/Data/BoosterDataGroup.h"
#include "framework/Data/ConfigRecordChecks.h"
#include "framework/Data/ConfigRecordJson.h"
#include "framework/Data/EconomyConfig.h"
#include "framework/Data/GameConfigs.h"
#include "framework/Data/Quest/QuestGroupData.h"
#include "framework/SpreadsheetSync/CsvDataDownloader.h"
#include "framework/SpreadsheetSync/Parser/CsvParser.h"
#include "framework/SpreadsheetSync/Parser/SpreadsheetFill.h"
#include "framework/SpreadsheetSync/SpreadsheetAddress.h"

#include "engine/Http.h"
#include "engine/Log.h"
#include "engine/Routine.h"
#include "engine/Runtime.h"

#include <chrono>
#include <filesystem>
#include <iostream>
#include <optional>
#include <set>
#include <thread>

namespace SpreadsheetSync {

namespace {

using Kestrane::Data::ConfigRecordJson;
using Kestrane::Data::GameConfigs;
using Json = ConfigRecordJson::Json;

// The configuration in memory for one run. It owns the records, so it must outlive the raw
// pointers that Run collects in its targets list.
struct Records {
	Kestrane::EconomyConfig economy;
	Kestrane::BoosterDataGroup boosters;
	Kestrane::Data::Quest::QuestGroupData quests;
};

bool LoadRecords(const std::filesystem::path& configDir, Records& records)
{
	// Each load is called before "&& ok", so one bad file does not stop the others from being
	// loaded and checked in the same run.
	bool ok = ConfigRecordJson::LoadRecordFile(records.economy, configDir / GameConfigs::EconomyFile);
	ok = ConfigRecordJson::LoadGroupFile(records.boosters, configDir / GameConfigs::BoostersFile) && ok;
	ok = ConfigRecordJson::LoadGroupFile(records.quests, configDir / GameConfigs::QuestsFile) && ok;
	return ok;
}

// Runs the download's routine on a small runtime of its own: the transfer happens on a worker thread and
// the callbacks on this (the main) thread, as in the game.
std::optional<std::string> DownloadPage(IDataDownloader* downloader, const std::string& url)
{
	engine::Runtime runtime;
	std::unique_ptr<IDataDownloader> https;
	if (downloader == nullptr) {
		// Without a downloader from the caller, one is made here, because it needs the main-thread
		// queue of this runtime.
		https = std::make_unique<CsvDataDownloader>(runtime.mainThread());
		downloader = https.get();
	}
	// Stays without a value on an error or a timeout. An empty document still counts as an answer,
	// since it sets an empty string.
	std::optional<std::string> body;
	bool finished = false;
	const auto handle = runtime.routines().Start(nullptr,
		downloader->Download(
			url,
			[&](std::string text) {
				body = std::move(text);
				finished = true;
			},
			[&](std::string error) {
				engine::Log::Error("Error downloading CSV: " + error);
				finished = true;
			}));
	// Frames must be pumped here for the callbacks to run on this thread. The limit is 60 * 120 =
	// 7200 frames with 16 ms of sleep each, so the wait ends after about two minutes.
	for (int frame = 0; !finished && frame < 60 * 120; ++frame) {
		runtime.Frame(1.0F / 60.0F);
		if (!finished)
			std::this_thread::sleep_for(std::chrono::milliseconds(16));
	}
	(void)handle;
	if (!finished)
		engine::Log::Error("Error downloading CSV: no answer in time");
	return body;
}

void ReportChanges(const std::string& file, const Json& before, const Json& after, std::ostream& report)
{
	if (before == after)
		return;
	report << file << ":\n";
	// The diff is a JSON Patch, a list of operations with a path and mostly a value. A removal has
	// no value and is printed as null.
	for (const auto& change : Json::diff(before, after))
		report << "  " << change.value("path", std::string()) << " -> " << change.value("value", Json()).dump() << "\n";
}

bool IsUtf8(const std::string& text)
{
	// With its default settings dump throws on invalid UTF-8, so serializing the text serves as
	// the test.
	try {
		static_cast<void>(nlohmann::json(text).dump());
		return true;
	} catch (const nlohmann::json::exception&) {
		return false;
	}
}

// Where a record's values came from on the page: "row 5 ("lobby.2.1")", counting the header as row 1.
std::string RowOf(const Parser::SpreadsheetPage& page, const std::string& id)
{
	const auto& rows = page.rows();
	// The index starts at 0 and the header is row 1, so index 3 is row 5. An id without a row,
	// such as a record the sheet does not mention, gets the fallback text.
	for (std::size_t i = 0; i < rows.size(); ++i)
		if (rows[i].first == id)
			return "row " + std::to_string(i + 2) + " (\"" + id + "\")";
	return "the record \"" + id + "\"";
}

void RefuseCell(const std::string& row, const std::string& column, const std::string& problem)
{
	// The message promises that nothing was written, so call this only before the first
	// WriteIfChanged.
	engine::Log::Error("DataSync. " + row + ", column \"" + column + "\": " + problem + "; nothing was written");
}

// Text the configuration files cannot carry: the files are JSON, which holds only UTF-8 (a sheet exported in
// another encoding has bytes that are not).
bool CellsAreText(const Parser::SpreadsheetPage& page)
{
	bool ok = true;
	const auto& rows = page.rows();
	for (std::size_t i = 0; i < rows.size(); ++i)
		for (const auto& [column, cell] : rows[i].second.cells())
			if (!IsUtf8(cell) || !IsUtf8(column) || !IsUtf8(rows[i].first)) {
				// A column name that is not UTF-8 itself is shown as "?" to keep the message
				// readable. The loop goes on after a bad cell, so one run reports them all.
				RefuseCell("row " + std::to_string(i + 2), IsUtf8(column) ? column : "?", "the cell is not UTF-8 text");
				ok = false;
			}
	return ok;
}

// The checks of loading, run before anything is written: what the next start would refuse is refused now.
bool RecordsAreUsable(const Records& records, const Parser::SpreadsheetPage& page)
{
	using Kestrane::Data::ConfigRecordChecks;
	bool ok = true;
	// Problems are collected rather than stopping at the first, so the sheet can be corrected in
	// one go.
	for (const auto& problem : ConfigRecordChecks::CheckEconomy(records.economy)) {
		RefuseCell(RowOf(page, records.economy.GetId()), problem.path, "the value " + problem.problem);
		ok = false;
	}
	for (const auto& booster : records.boosters.records())
		if (const auto problem = ConfigRecordChecks::CheckBooster(*booster)) {
			RefuseCell(RowOf(page, booster->id), problem->path, "the value " + problem->problem);
			ok = false;
		}
	std::set<std::string> ids;
	for (const auto& quest : records.quests.records()) {
		if (const auto problem = ConfigRecordChecks::CheckQuest(*quest, ids)) {
			RefuseCell(RowOf(page, quest->id), problem->path, "the value " + problem->problem);
			ok = false;
		}
		// Inserted after the check, so CheckQuest receives the ids of the earlier quests and not
		// the quest's own.
		ids.insert(quest->id);
	}
	return ok;
}

bool WriteIfChanged(const std::filesystem::path& file, const Json& before, const Json& after, std::ostream& report)
{
	// An unchanged file is not rewritten and does not appear in the report.
	if (before == after)
		return true;
	ReportChanges(file.filename().string(), before, after, report);
	return ConfigRecordJson::WriteFile(file, after);
}

}

int SheetSyncTool::Run(const std::string& assetsDir, const std::string& sheetId, const std::string& pageId,
	std::unique_ptr<IDataDownloader> downloader, std::ostream* report)
{
	std::ostream& out = report != nullptr ? *report : std::cout;
	const std::filesystem::path configDir = std::filesystem::path(assetsDir) / "config";
	Records records;
	// Loading comes before the download, so broken local files end the run without using the
	// network.
	if (!LoadRecords(configDir, records)) {
		engine::Log::Error("DataSync. Fix the configuration files named above before syncing; nothing was changed");
		return 1;
	}
	const auto url = SpreadsheetAddress::Build(SpreadsheetAddress::ConfiguredHost(configDir.string()), sheetId, pageId);
	if (!url)
		return 1;
	// The log gets the redacted address, not the full one.
	engine::Log::Info("DataSync. Downloading..." + engine::Http::RedactUrl(*url));
	const auto body = DownloadPage(downloader.get(), *url);
	if (!body)
		return 1;
	const auto page = Parser::CsvParser::ParseCsv(*body);
	if (!page)
		return 1;
	out << "Page rows: " << page->Count() << "\n";
	// Must precede the binding: text that is not UTF-8 would make the later JSON output throw.
	if (!CellsAreText(*page))
		return 1;

	// The snapshots are written from the loaded records, not read from the files, so differences
	// in a file's layout do not count as changes.
	const Json economyBefore = ConfigRecordJson::WriteRecord(records.economy);
	const Json boostersBefore = ConfigRecordJson::WriteGroup(records.boosters);
	const Json questsBefore = ConfigRecordJson::WriteGroup(records.quests);
	std::vector<Data::DataAsset*> targets{&records.economy};
	for (const auto& booster : records.boosters.records())
		targets.push_back(booster.get());
	for (const auto& quest : records.quests.records())
		targets.push_back(quest.get());
	// The progress messages are dropped here. Rows without a record are reported by the loop below
	// instead, and no record is created for them.
	Parser::SpreadsheetFill::FillDifferentTypes(targets, *page, [](const std::string&) {});
	for (const auto& [key, line] : page->rows()) {
		bool matched = false;
		// The reference cast throws std::bad_cast for an object that is not bindable, so whatever
		// is added to targets must implement IDataBindable.
		for (Data::DataAsset* target : targets)
			matched = matched || dynamic_cast<Data::IDataBindable&>(*target).GetId() == key;
		if (!matched)
			out << "No record for row \"" << key << "\"; ignored\n";
	}

	// The records in memory are already changed at this point, but the files are not, so returning
	// here discards the update.
	if (!RecordsAreUsable(records, *page))
		return 1;
	const auto economy = ConfigRecordJson::WriteRecord(records.economy);
	const auto boosters = ConfigRecordJson::WriteGroup(records.boosters);
	const auto quests = ConfigRecordJson::WriteGroup(records.quests);
	// The three writes are independent: a failed one does not stop the next and only turns the
	// result into 1.
	bool ok = WriteIfChanged(configDir / GameConfigs::EconomyFile, economyBefore, economy, out);
	ok = WriteIfChanged(configDir / GameConfigs::BoostersFile, boostersBefore, boosters, out) && ok;
	ok = WriteIfChanged(configDir / GameConfigs::QuestsFile, questsBefore, quests, out) && ok;
	if (economyBefore == economy && boostersBefore == boosters && questsBefore == quests)
		out << "No changes\n";
	return ok ? 0 : 1;
}

}
