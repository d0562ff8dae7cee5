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
	int frames = -1;
	std::string dataDir;
	std::uint64_t seed = 0;
	bool seedGiven = false;
	std::string scriptPath;
	std::string screenshotPath;
	std::string startScene;
	int windowWidth = 540;
	int windowHeight = 960;
	std::vector<std::string> syncSheet;
	/// Where --icon-sheet writes the designers' contact sheet; empty: the game runs.
	std::string iconSheetPath;
	/// The consent dialog's answer given on the command line (headless runs have nobody to ask).
	std::optional<bool> consentAnswer;
};

/// Parses argv; on a bad option returns nothing and fills `error`.
[[nodiscard]] std::optional<AppOptions> ParseOptions(int argc, char** argv, std::string& error);
[[nodiscard]] const char* UsageText();

}
