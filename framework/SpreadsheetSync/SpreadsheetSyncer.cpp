/*
 * Fetches a spreadsheet page as CSV and writes it into data assets. Both download entry points run
 * DownloadWith, which builds the address, awaits the downloader and hands the body to OnDownloaded
 * for parsing and filling. Failures end in the log, not in a result the caller can test.
 */
#include "framework/SpreadsheetSync/SpreadsheetSyncer.h"

#include "framework/SpreadsheetSync/CsvDataDownloader.h"
#include "framework/SpreadsheetSync/Parser/CsvParser.h"
#include "framework/SpreadsheetSync/Parser/SpreadsheetFill.h"
#include "framework/SpreadsheetSync/SpreadsheetAddress.h"

#include "engine/Http.h"
#include "engine/Log.h"
#include "engine/Runtime.h"

namespace SpreadsheetSync {

void SpreadsheetSyncer::Start()
{
	Init();
	if (autoStart)
		Download();
}

void SpreadsheetSyncer::Init()
{
	// Keeps a downloader given through SetDownloader before this point; the default one is made
	// just when none is there.
	if (!_downloader)
		_downloader = std::make_unique<CsvDataDownloader>(runtime().mainThread());
}

// Empty stands for a refused host or id; Build has already logged the reason.
std::string SpreadsheetSyncer::GetUrl() const { return SpreadsheetAddress::Build(host, sheetId, pageId).value_or(""); }

void SpreadsheetSyncer::Download() { StartRoutine(DownloadWith("Parsed CSV data into page = ")); }

engine::Routine SpreadsheetSyncer::DownloadRoutine() { return DownloadWith("Parsed CSV data into page count = "); }

engine::Routine SpreadsheetSyncer::DownloadWith(const char* parsedMessage)
{
	const std::string url = GetUrl();
	if (url.empty())
		co_return;
	Log("Downloading..." + engine::Http::RedactUrl(url));
	// Download may be called before Start has run, so the downloader is ensured here too.
	Init();
	co_await _downloader->Download(
		url, [this, parsedMessage](std::string body) { OnDownloaded(body, parsedMessage); },
		[](std::string error) { engine::Log::Error("Error downloading CSV: " + error); });
}

void SpreadsheetSyncer::OnDownloaded(const std::string& body, const char* parsedMessage)
{
	Log("Success downloaded CSV data");
	const auto page = Parser::CsvParser::ParseCsv(body);
	// Without a parsed page the records keep their old values.
	if (!page)
		return;
	Log(parsedMessage + std::to_string(page->Count()));
	FillContent(*page);
}

void SpreadsheetSyncer::FillContent(const Parser::SpreadsheetPage& page)
{
	const auto log = [this](const std::string& text) { Log(text); };
	if (isSingleType)
		Parser::SpreadsheetFill::FillSingleType(dataToUpdateGroup, page, log);
	else
		Parser::SpreadsheetFill::FillDifferentTypes(dataToUpdate, page, log);
}

void SpreadsheetSyncer::Log(const std::string& text) const
{
	if (debug)
		engine::Log::Info("DataSync. " + text);
}

}
