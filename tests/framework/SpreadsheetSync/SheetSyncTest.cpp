/*
 * Follows a sheet page from its address to the game's records, both in the running game and
 * through the command-style tool that rewrites config files. A fake downloader stands in for the
 * network and hands over a fixed page or an error one frame later, so the tests must run frames
 * before they see a result. The syncer fills records in memory, whereas the tool works on a
 * temporary copy of the config folder and reports by return code, log and report stream. Refused
 * input must leave the files exactly as they were.
 */
#include "framework/Data/BoosterDataGroup.h"
#include "framework/Data/ConfigRecordJson.h"
#include "framework/Data/EconomyConfig.h"
#include "framework/Data/GameConfigs.h"
#include "framework/Data/Quest/QuestGroupData.h"
#include "framework/SpreadsheetSync/IDataDownloader.h"
#include "framework/SpreadsheetSync/Parser/CsvParser.h"
#include "framework/SpreadsheetSync/Parser/SpreadsheetFill.h"
#include "framework/SpreadsheetSync/SheetSyncTool.h"
#include "framework/SpreadsheetSync/SpreadsheetAddress.h"
#include "framework/SpreadsheetSync/SpreadsheetSyncer.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Runtime.h"

#include <gtest/gtest.h>

#include <map>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

namespace {

using namespace SpreadsheetSync;

// Serves a fixed page (or a failure) after one frame, as a download completing on the main thread would.
class PageDownloader final : public IDataDownloader {
public:
	// The asked address is written through a borrowed pointer, which may be null but otherwise has
	// to outlive the download.
	PageDownloader(std::string body, bool ok = true, std::string* askedUrl = nullptr)
		: _body(std::move(body)), _ok(ok), _askedUrl(askedUrl)
	{
	}
	engine::Routine Download(std::string url, std::function<void(std::string)> onSuccess,
		std::function<void(std::string)> onError) override
	{
		if (_askedUrl != nullptr)
			*_askedUrl = url;
		// Suspending here puts the callback in a later frame, which lets a test check that nothing
		// has changed right after starting the download.
		co_await engine::NextFrame{};
		if (_ok)
			onSuccess(_body);
		else
			onError("HTTP status 404");
	}

private:
	std::string _body;
	bool _ok;
	std::string* _askedUrl;
};

TEST(SpreadsheetAddress, OnlyPlainHostsAndIdsMakeAnHttpsAddress)
{
	engine::LogCapture log;
	EXPECT_EQ(SpreadsheetAddress::Build("sheets.example", "abc-1_X", "42"),
		"https://sheets.example/spreadsheets/d/abc-1_X/pub?gid=42&single=true&output=csv");
	// Each part goes into the address as it is, so characters with a meaning there are refused: a
	// scheme or slash in the host, a path step in the sheet id, or an "&" that would add a query
	// parameter to the page id.
	EXPECT_FALSE(SpreadsheetAddress::Build("", "a", "1"));
	EXPECT_FALSE(SpreadsheetAddress::Build("http://sheets.example", "a", "1"));
	EXPECT_FALSE(SpreadsheetAddress::Build("sheets.example/x", "a", "1"));
	EXPECT_FALSE(SpreadsheetAddress::Build("sheets.example", "a/../b", "1"));
	EXPECT_FALSE(SpreadsheetAddress::Build("sheets.example", "a", "1&x=2"));
}

TEST(SpreadsheetFill, SingleTypeUpdatesAndAddsTheCreatedRecordToItsGroup)
{
	Kestrane::Data::Quest::QuestGroupData quests;
	// This is the prefix for created records. With "Quest_01" already in the group, the new one
	// becomes "Quest_02".
	quests.subAssetName = "Quest";
	auto existing = std::make_shared<Kestrane::Data::Quest::QuestData>();
	existing->id = "lobby.1.1";
	existing->name = "Quest_01";
	quests.Add(existing);
	const auto page = Parser::CsvParser::ParseCsv("id,price,description\nlobby.1.1,3,Fence\nlobby.2.1,\"1,000\",Barn\n");
	ASSERT_TRUE(page);
	// Rows are matched to records by id: lobby.1.1 updates the existing quest in place, while
	// lobby.2.1 has no record yet, so one is created, filled and added to the group.
	ASSERT_TRUE(Parser::SpreadsheetFill::FillSingleType(&quests, *page, [](const std::string&) {}));
	EXPECT_EQ(existing->price, 3);
	ASSERT_EQ(quests.size(), 2U);
	const auto& created = *quests.records()[1];
	EXPECT_EQ(created.name, "Quest_02");
	EXPECT_EQ(created.id, "lobby.2.1");
	EXPECT_EQ(created.price, 1000);

	engine::LogCapture log;
	// A single record is not a group to add to, so the fill returns false and logs the wrong type.
	Kestrane::EconomyConfig notAGroup;
	EXPECT_FALSE(Parser::SpreadsheetFill::FillSingleType(&notAGroup, *page, [](const std::string&) {}));
	EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Wrong SO type"));
}

TEST(SpreadsheetSyncer, DownloadFillsOnTheMainThreadAndReportsFailures)
{
	engine::Runtime runtime;
	Kestrane::EconomyConfig economy;
	auto& syncer = runtime.CreateGameObject("Sync").AddComponent<SpreadsheetSyncer>();
	syncer.host = "sheets.example";
	syncer.sheetId = "sheet";
	syncer.pageId = "7";
	syncer.dataToUpdate = {&economy};
	std::string asked;
	syncer.SetDownloader(std::make_unique<PageDownloader>("id,ReviveCost\nEconomy,999\n", true, &asked));
	syncer.Download();
	// Still the old value, because the page arrives only after a frame has run.
	EXPECT_EQ(economy.ReviveCost, 150);
	runtime.RunFrames(2);
	EXPECT_EQ(economy.ReviveCost, 999);
	EXPECT_EQ(asked, "https://sheets.example/spreadsheets/d/sheet/pub?gid=7&single=true&output=csv");

	engine::LogCapture log;
	// With ok set to false the body is ignored and the error callback gets the status text, which
	// the syncer logs behind its own prefix.
	syncer.SetDownloader(std::make_unique<PageDownloader>("", false));
	syncer.Download();
	runtime.RunFrames(2);
	EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Error downloading CSV: HTTP status 404"));
}

TEST(SpreadsheetSyncer, DebugMessagesNameTheDownloadForm)
{
	engine::Runtime runtime;
	Kestrane::EconomyConfig economy;
	auto& syncer = runtime.CreateGameObject("Sync").AddComponent<SpreadsheetSyncer>();
	syncer.host = "sheets.example";
	syncer.sheetId = "sheet";
	syncer.pageId = "7";
	syncer.debug = true;
	syncer.dataToUpdate = {&economy};
	{
		// Each block captures its own log, so messages from one way of downloading can't satisfy
		// the checks for the other.
		engine::LogCapture log;
		syncer.SetDownloader(std::make_unique<PageDownloader>("id,ReviveCost\nEconomy,999\n"));
		syncer.Download();
		runtime.RunFrames(2);
		EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "DataSync. Downloading..."));
		EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "DataSync. Success downloaded CSV data"));
		EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "DataSync. Parsed CSV data into page = 1"));
		// The two forms word the parsed message differently: Download writes "page = 1", while the
		// routine started directly writes "page count = 1".
		EXPECT_FALSE(log.Contains(engine::LogLevel::Info, "page count ="));
	}
	{
		engine::LogCapture log;
		// 998 instead of 999, so the value check proves that this second run wrote the record.
		syncer.SetDownloader(std::make_unique<PageDownloader>("id,ReviveCost\nEconomy,998\n"));
		const auto handle = runtime.routines().Start(nullptr, syncer.DownloadRoutine());
		(void)handle;
		runtime.RunFrames(2);
		EXPECT_EQ(economy.ReviveCost, 998);
		EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "DataSync. Parsed CSV data into page count = 1"));
	}
}

// Gives each test its own copy of the config folder under a randomly numbered temporary path,
// since the tool rewrites files in place. The sheet host reaches the tool through an environment
// variable, as Run has no parameter for it. The destructor clears the variable and deletes the
// folder.
class SheetSyncToolTest : public ::testing::Test {
protected:
	SheetSyncToolTest()
	{
		std::random_device seed;
		assets = std::filesystem::temp_directory_path() / ("farm-sync-" + std::to_string(seed()));
		// The parent folders must exist first, because the recursive copy creates only the last
		// folder of its target path.
		std::filesystem::create_directories(assets / "config");
		std::filesystem::copy(std::filesystem::path(FARM_ASSETS_DIR) / "config", assets / "config",
			std::filesystem::copy_options::overwrite_existing | std::filesystem::copy_options::recursive);
		setenv("FARM_SHEET_HOST", "sheets.example", 1);
	}
	~SheetSyncToolTest() override
	{
		unsetenv("FARM_SHEET_HOST");
		std::filesystem::remove_all(assets);
	}
	std::filesystem::path assets;
	engine::LogCapture log;
};

TEST_F(SheetSyncToolTest, RewritesOnlyTheMatchingRecordsAndReportsThem)
{
	std::ostringstream report;
	// The rows address different record types, so each fills the column that belongs to its own
	// record and leaves the others empty. "nobody" matches no record; that is only reported, and
	// the run still returns 0.
	const std::string page = "id,MoneyForWin,priceCoin,price\nEconomy,55,,\nExtra place,,175,\nlobby.1.2,,,4\nnobody,1,1,1\n";
	ASSERT_EQ(SheetSyncTool::Run(assets.string(), "sheet", "0", std::make_unique<PageDownloader>(page), &report), 0);
	// Loaded again from disk, so the checks see what the tool wrote to the files. ReviveCost has
	// no column in the page and keeps 150, and the quest's icon survives the rewrite.
	const auto configs = Kestrane::Data::GameConfigs::Load(assets / "config");
	EXPECT_EQ(configs.economy->MoneyForWin, 55);
	EXPECT_EQ(configs.economy->ReviveCost, 150);
	EXPECT_EQ(configs.boosters->records()[1]->priceCoin, 175);
	EXPECT_EQ(configs.quests->records()[1]->price, 4);
	EXPECT_EQ(configs.quests->records()[1]->Icon.name, "quest_1_2");
	EXPECT_NE(report.str().find("EconomyConfig.json"), std::string::npos) << report.str();
	EXPECT_NE(report.str().find("No record for row \"nobody\""), std::string::npos) << report.str();
}

TEST_F(SheetSyncToolTest, DamagedFileOrFailedDownloadChangesNothing)
{
	{
		// The temporary stream closes at the end of the statement, so the broken text is on disk
		// before the tool reads it.
		std::ofstream(assets / "config" / "EconomyConfig.json") << "{ broken";
	}
	std::ostringstream report;
	// The page itself is well formed and has no rows, which leaves the damaged file as the reason
	// for the failure.
	EXPECT_EQ(SheetSyncTool::Run(assets.string(), "sheet", "0", std::make_unique<PageDownloader>("id,x\n"), &report), 1);
	std::ifstream file(assets / "config" / "EconomyConfig.json");
	EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), {}), "{ broken");

	// A good file is put back so that the next failure can come only from the download.
	std::filesystem::copy_file(std::filesystem::path(FARM_ASSETS_DIR) / "config" / "EconomyConfig.json",
		assets / "config" / "EconomyConfig.json", std::filesystem::copy_options::overwrite_existing);
	EXPECT_EQ(SheetSyncTool::Run(assets.string(), "sheet", "0", std::make_unique<PageDownloader>("", false), &report), 1);
}

// A page the next start would refuse is refused before anything is written, with the sheet's row and column.
TEST_F(SheetSyncToolTest, ValuesTheGameWouldRefuseAreRefusedWithTheirRowAndColumn)
{
	struct Case {
		const char* name;
		std::string page;
		const char* error;
	};
	// Row numbers count the header as row 1, so the second data line is reported as row 3. In the
	// first case the byte e9 followed by a line break is not valid UTF-8.
	const Case cases[] = {
		{"Latin-1 text", "id,description\nlobby.1.2,Caf\xe9\n", "row 2, column \"description\": the cell is not UTF-8 text"},
		{"negative price", "id,price\nlobby.1.1,1\nlobby.1.2,-4\n", "row 3 (\"lobby.1.2\"), column \"price\": the value is -4, below 0"},
		{"negative booster price", "id,priceCoin\nExtra place,-1\n", "row 2 (\"Extra place\"), column \"priceCoin\""},
		{"no heart to start with", "id,StartHearts\nEconomy,0\n", "row 2 (\"Economy\"), column \"StartHearts\""},
	};
	const auto folder = assets / "config";
	// Holds the full text of each config file by name, taken before the first case; every case is
	// compared with it, because a refused page must not change even the files it doesn't mention.
	std::map<std::string, std::string> before;
	for (const auto& entry : std::filesystem::directory_iterator(folder)) {
		std::ifstream file(entry.path());
		before[entry.path().filename().string()] = std::string(std::istreambuf_iterator<char>(file), {});
	}
	for (const Case& c : cases) {
		SCOPED_TRACE(c.name);
		// A fresh capture per case keeps an earlier case's message from satisfying this one.
		engine::LogCapture caseLog;
		std::ostringstream report;
		EXPECT_EQ(SheetSyncTool::Run(assets.string(), "sheet", "0", std::make_unique<PageDownloader>(c.page), &report), 1);
		EXPECT_TRUE(caseLog.Contains(engine::LogLevel::Error, std::string("DataSync. ") + c.error)) << c.error;
		for (const auto& [name, text] : before) {
			std::ifstream file(folder / name);
			EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), {}), text) << name << " was left as it was";
		}
	}
}

}
