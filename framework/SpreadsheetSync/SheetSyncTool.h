#pragma once
#include <memory>
#include <ostream>
#include <string>

namespace SpreadsheetSync {

class IDataDownloader;

/// The designers' sync: downloads one page and rewrites the configuration records of assets/config whose
/// id has a row (economy, boosters, quests), reporting every changed field. Files that cannot be read are
/// never rewritten.
class SheetSyncTool final {
public:
	/// Returns the exit code: 0 when the page was applied (changed or not), 1 on any error.
	static int Run(const std::string& assetsDir, const std::string& sheetId, const std::string& pageId,
		std::unique_ptr<IDataDownloader> downloader = nullptr, std::ostream* report = nullptr);
};

}
