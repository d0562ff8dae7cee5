#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Kestrane::App {

/// What the command line asked for.
struct AppOptions {
	bool headless = false;
	bool help = false;
	/// Frames to run before quitting; -1 for no limit.
	std::int64_t frames = -1;
	std::string dataDir;
	std::uint64_t seed = 0;
	bool seedGiven = false;
	std::string scriptPath;
	std::string screenshotPath;
	std::string startScene;
	int windowWidth = 540;
	int windowHeight = 960;
	/// Bounds of --window on either side, in pixels.
	static constexpr int MinWindowSide = 64;
	static constexpr int MaxWindowSide = 16384;
	std::vector<std::string> syncSheet;
	/// Where --icon-sheet writes the designers' contact sheet; empty: the game runs.
	std::string iconSheetPath;
	/// The consent dialog's answer given on the command line (headless runs have nobody to ask).
	std::optional<bool> consentAnswer;
};

/// Parses argv; on a bad option (unknown, missing its value, a number out of range or with anything after it,
/// a script that is a folder) returns nothing and fills `error`.
[[nodiscard]] std::optional<AppOptions> ParseOptions(int argc, char** argv, std::string& error);
[[nodiscard]] const char* UsageText();

}
