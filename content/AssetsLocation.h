#pragma once
#include <string>
#include <vector>

namespace Kestrane::Content {

/// Where a run's assets are, and every folder that was looked at to find them.
struct AssetsLocation {
	/// The assets folder (it holds config/), or empty when none was found.
	std::string dir;
	std::vector<std::string> tried;
};

/// Finds the assets: the FARM_ASSETS_DIR environment variable when it is set (and then only there), else
/// relative to the executable: the installed layout (bin/ beside share/farm-shuttle), then the build tree
/// (the build folder's assets link). No absolute path is compiled in, so a moved install still finds them.
[[nodiscard]] AssetsLocation LocateAssets();

/// The error a run shows when no assets folder was found: every folder it looked in, and the way out.
[[nodiscard]] std::string MissingAssetsMessage(const AssetsLocation& location);

}
