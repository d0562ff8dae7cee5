/*
 * Turns a host, a sheet id and a page id into the address of a page's CSV export, and looks up the
 * configured host. All three texts pass a character allow-list before they are joined, so the
 * result is a whole address or nothing.
 */
#include "framework/SpreadsheetSync/SpreadsheetAddress.h"

#include "framework/Data/ConfigRecordJson.h"

#include "engine/Log.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace SpreadsheetSync {

namespace {

bool IsIdText(const std::string& text)
{
	return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
		return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
	});
}

// The colon admits a port, as in "localhost:8080"; a slash, "?" or "@" is refused, so the host
// cannot add a path, query or user part.
bool IsHostText(const std::string& text)
{
	return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
		return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
			c == ':';
	});
}

}

std::optional<std::string> SpreadsheetAddress::Build(const std::string& host, const std::string& sheetId, const std::string& pageId)
{
	if (!IsHostText(host)) {
		engine::Log::Error("DataSync. The spreadsheet host is not set or not a plain host name; set \"host\" in "
						   "SpreadsheetSync.json or FARM_SHEET_HOST");
		return std::nullopt;
	}
	if (!IsIdText(sheetId) || !IsIdText(pageId)) {
		engine::Log::Error("DataSync. A sheet id and a page id hold only letters, digits, \"-\" and \"_\"");
		return std::nullopt;
	}
	return "https://" + host + "/spreadsheets/d/" + sheetId + "/pub?gid=" + pageId + "&single=true&output=csv";
}

std::string SpreadsheetAddress::ConfiguredHost(const std::string& configDir)
{
	// A variable that is set but empty counts as unset.
	if (const char* host = std::getenv("FARM_SHEET_HOST"); host != nullptr && *host != '\0')
		return host;
	const auto json = Kestrane::Data::ConfigRecordJson::ReadFile(std::filesystem::path(configDir) / "SpreadsheetSync.json");
	if (json && json->contains("host") && (*json)["host"].is_string())
		return (*json)["host"].get<std::string>();
	// Build refuses this empty host and logs how to set one.
	return "";
}

}
