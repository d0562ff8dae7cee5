#pragma once
#include <optional>
#include <string>

namespace SpreadsheetSync {

/// The published-page address: https://{host}/spreadsheets/d/{sheet}/pub?gid={page}&single=true&output=csv.
/// The host is a setting ("host" of assets/config/SpreadsheetSync.json, or FARM_SHEET_HOST).
class SpreadsheetAddress final {
public:
	/// The address, or nothing with an error when the host is not a plain host name or an id holds anything
	/// but letters, digits, "-" and "_" (ids go into the address as they are, so they must not reshape it).
	[[nodiscard]] static std::optional<std::string> Build(const std::string& host, const std::string& sheetId,
		const std::string& pageId);
	/// FARM_SHEET_HOST, else the setting in the config folder; empty when neither is set.
	[[nodiscard]] static std::string ConfiguredHost(const std::string& configDir);
};

}
