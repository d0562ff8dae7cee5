/*
 * Picks the run's assets folder by testing candidates in order and stopping at the first that
 * holds config/. Each candidate is recorded before it is tested, so a failed search still yields
 * the list that the error message prints. The returned struct is all that the search and the
 * message share.
 */
#include "content/AssetsLocation.h"

#include "engine/ExecutableFolder.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace Kestrane::Content {

namespace {

namespace fs = std::filesystem;

// A folder counts as the assets when it holds the configuration records' folder.
bool HoldsAssets(const fs::path& dir)
{
	// The error_code overload makes a missing or unreadable path count as false instead of
	// throwing.
	std::error_code failure;
	return fs::is_directory(dir / "config", failure);
}

bool Try(AssetsLocation& location, const fs::path& candidate)
{
	// Purely textual: /opt/farm/build/../assets becomes /opt/farm/assets without touching the
	// disk.
	const fs::path dir = candidate.lexically_normal();
	location.tried.push_back(dir.string());
	if (!HoldsAssets(dir))
		return false;
	location.dir = dir.string();
	return true;
}

}

AssetsLocation LocateAssets()
{
	AssetsLocation location;
	if (const char* overridden = std::getenv("FARM_ASSETS_DIR"); overridden != nullptr && *overridden != '\0') {
		Try(location, overridden);
		return location;
	}
	const fs::path executable = engine::ExecutableFolder();
	if (executable.empty())
		return location;
	if (!Try(location, executable / FARM_INSTALLED_ASSETS))
		Try(location, executable / ".." / "assets");
	return location;
}

std::string MissingAssetsMessage(const AssetsLocation& location)
{
	std::string message = "No assets folder found (a folder holding config/); looked in";
	if (location.tried.empty())
		message += " nothing: the executable's own folder is unknown";
	for (std::size_t i = 0; i < location.tried.size(); ++i)
		message += (i == 0 ? " " : ", ") + location.tried[i];
	return message + ". Set FARM_ASSETS_DIR to the game's assets folder.";
}

}
