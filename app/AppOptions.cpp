/*
 * Turns the command line into an AppOptions value, or into one error text and no value.
 * ParseOptions walks the arguments once from left to right, and the two parse helpers check
 * numbers and the window size. An option that takes a value consumes the next argument whatever it
 * looks like, so "--script --headless" takes "--headless" as the path. When an option is repeated,
 * the last one wins. Nothing is printed here: the caller shows the error and the usage text.
 */
#include "app/AppOptions.h"

#include <charconv>
#include <cstring>
#include <filesystem>
#include <string_view>

namespace Kestrane::App {

namespace {

// The whole text is one decimal number that fits T: no sign for unsigned types, no spaces, nothing after it.
template <class T>
bool ParseWhole(std::string_view text, T& value)
{
	// from_chars stops at the first character that cannot belong to the number and still stores
	// what it read. "12a" stores 12 with end at the 'a', so only the end check below rejects it.
	const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
	return !text.empty() && error == std::errc() && end == text.data() + text.size();
}

// "WxH" with both sides whole numbers within the window bounds.
bool ParseWindowSize(std::string_view text, int& width, int& height)
{
	// Splits at the first lower-case 'x'. "540x960" gives 540 and 960, while "540x960x2" leaves
	// "960x2" for the height, which ParseWhole refuses.
	const auto cross = text.find('x');
	if (cross == std::string_view::npos || !ParseWhole(text.substr(0, cross), width) ||
		!ParseWhole(text.substr(cross + 1), height))
		return false;
	// The sides are signed, so "-540" parses and is turned away only by this range check. By then
	// width and height are already written, so on false the caller must not use them.
	const auto fits = [](int side) { return side >= AppOptions::MinWindowSide && side <= AppOptions::MaxWindowSide; };
	return fits(width) && fits(height);
}

}

const char* UsageText()
{
	return "Usage: farm-shuttle [options]\n"
		   "  --headless            run without a window, GPU or sound device\n"
		   "  --frames N            run N frames, then quit as if the window were closed\n"
		   "  --data-dir DIR        where the saved progress and logs live\n"
		   "                        (default $XDG_DATA_HOME/farm-shuttle or ~/.local/share/farm-shuttle)\n"
		   "  --seed N              seed of the random generator\n"
		   "  --script FILE         run a test script (see docs/scripts.md)\n"
		   "  --screenshot FILE     write a PNG of the window after the last frame\n"
		   "  --scene NAME          start in this scene instead of the game's first one (QA scenes)\n"
		   "  --window WxH          window size in pixels (default 540x960)\n"
		   "  --consent accept|decline  answer the data-protection consent dialog without showing it\n"
		   "  --sync-sheet SHEET PAGE  download a published spreadsheet page and rewrite the configuration records\n"
		   "  --icon-sheet FILE     draw every picture of the game on one PNG contact sheet, then stop\n"
		   "  --help                this text\n";
}

std::optional<AppOptions> ParseOptions(int argc, char** argv, std::string& error)
{
	AppOptions options;
	for (int i = 1; i < argc; ++i) {
		const std::string arg = argv[i];
		// Moves i onto the value, and the loop's own ++i then steps past it. At the end of argv it
		// returns nullptr and leaves i alone.
		auto next = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
		if (arg == "--headless") {
			options.headless = true;
		} else if (arg == "--help" || arg == "-h") {
			options.help = true;
		} else if (arg == "--frames") {
			const char* value = next();
			// frames is signed, so "-1" would parse. The check for negatives keeps -1 as the
			// default that means no limit.
			if (value == nullptr || !ParseWhole(value, options.frames) || options.frames < 0) {
				error = "--frames needs a whole number of frames from 0 to 9223372036854775807";
				return std::nullopt;
			}
		} else if (arg == "--seed") {
			const char* value = next();
			if (value == nullptr || !ParseWhole(value, options.seed)) {
				error = "--seed needs a whole number from 0 to 18446744073709551615";
				return std::nullopt;
			}
			// Keeps "--seed 0" apart from no seed at all, since both leave seed at 0.
			options.seedGiven = true;
		} else if (arg == "--data-dir" || arg == "--script" || arg == "--screenshot") {
			const char* value = next();
			if (value == nullptr) {
				error = arg + " needs a path";
				return std::nullopt;
			}
			// The error_code overload does not throw. A path that cannot be examined counts as no
			// folder and passes here, so a missing script only shows up when it is loaded.
			std::error_code ignored;
			if (arg == "--script" && std::filesystem::is_directory(value, ignored)) {
				error = "--script needs a script file; " + std::string(value) + " is a folder";
				return std::nullopt;
			}
			(arg == "--data-dir" ? options.dataDir : arg == "--script" ? options.scriptPath : options.screenshotPath) = value;
		} else if (arg == "--scene") {
			const char* value = next();
			// An empty name is refused because an empty startScene means the game's first scene.
			if (value == nullptr || *value == '\0') {
				error = "--scene needs a scene name";
				return std::nullopt;
			}
			options.startScene = value;
		} else if (arg == "--window") {
			const char* value = next();
			int width = 0;
			int height = 0;
			if (value == nullptr || !ParseWindowSize(value, width, height)) {
				error = "--window needs a size like 540x960, each side from " + std::to_string(AppOptions::MinWindowSide) +
					" to " + std::to_string(AppOptions::MaxWindowSide);
				return std::nullopt;
			}
			options.windowWidth = width;
			options.windowHeight = height;
		} else if (arg == "--consent") {
			const char* value = next();
			// A missing value becomes an empty string, so the one check below covers both a
			// missing and a wrong answer.
			const std::string answer = value != nullptr ? value : "";
			if (answer != "accept" && answer != "decline") {
				error = "--consent needs accept or decline";
				return std::nullopt;
			}
			options.consentAnswer = answer == "accept";
		} else if (arg == "--icon-sheet") {
			const char* value = next();
			if (value == nullptr) {
				error = "--icon-sheet needs a path";
				return std::nullopt;
			}
			options.iconSheetPath = value;
		} else if (arg == "--sync-sheet") {
			const char* sheet = next();
			// Both values are taken before the check, the sheet first. With only one argument
			// left, page is null and the option fails.
			const char* page = next();
			if (sheet == nullptr || page == nullptr) {
				error = "--sync-sheet needs a sheet id and a page id";
				return std::nullopt;
			}
			options.syncSheet = {sheet, page};
		} else {
			error = "unknown option " + arg;
			return std::nullopt;
		}
	}
	return options;
}

}
