#pragma once
#include "framework/SpreadsheetSync/IDataDownloader.h"

#include "engine/Component.h"

#include <memory>
#include <string>
#include <vector>

namespace SpreadsheetSync::Data {
class DataAsset;
}
namespace SpreadsheetSync::Parser {
class SpreadsheetPage;
}

namespace SpreadsheetSync {

/// Downloads one published spreadsheet page and fills records from it: the single-type fill into one typed
/// group (creating the records it lacks), or the different-types fill over a list of records and groups.
/// No shipped scene starts one by itself; designers run `farm-shuttle --sync-sheet SHEET PAGE`.
class SpreadsheetSyncer final : public engine::Component {
public:
	void Init();
	[[nodiscard]] std::string GetUrl() const;
	/// Starts the download as a routine on this component and returns at once.
	void Download();
	/// The same download as a routine that ends when the download has.
	engine::Routine DownloadRoutine();
	void FillContent(const Parser::SpreadsheetPage& page);
	/// For tests and tools: the downloader to use instead of the HTTPS one.
	void SetDownloader(std::unique_ptr<IDataDownloader> downloader) { _downloader = std::move(downloader); }

	// Set by whoever adds the syncer; no shipped scene has one, the tests set them.
	std::string sheetId;
	std::string pageId;
	bool autoStart = false;
	bool isSingleType = false;
	std::vector<Data::DataAsset*> dataToUpdate;
	Data::DataAsset* dataToUpdateGroup = nullptr;
	bool debug = false;
	/// The published-document host; a setting, see SpreadsheetAddress.
	std::string host;

protected:
	void Start() override;

private:
	void Log(const std::string& text) const;
	/// The download itself; the two public forms differ only in the wording of the parsed-page message.
	engine::Routine DownloadWith(const char* parsedMessage);
	void OnDownloaded(const std::string& body, const char* parsedMessage);

	std::unique_ptr<IDataDownloader> _downloader;
};

}
