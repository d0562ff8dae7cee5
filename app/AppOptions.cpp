#include "app/AppOptions.h"

#include <cstdlib>
#include <cstring>

namespace Kestrane::App {

namespace {

bool ParseInt(const char* text, long long& value)
{
	char* end = nullptr;
	value = std::strtoll(text, &end, 10);
	return end != text && *end == '\0';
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
		auto next = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
		long long number = 0;
		if (arg == "--headless") {
			options.headless = true;
		} else if (arg == "--help" || arg == "-h") {
			options.help = true;
		} else if (arg == "--frames") {
			const char* value = next();
			if (value == nullptr || !ParseInt(value, number) || number < 0) {
				error = "--frames needs a whole number of frames";
				return std::nullopt;
			}
			options.frames = static_cast<int>(number);
		} else if (arg == "--seed") {
			const char* value = next();
			if (value == nullptr || !ParseInt(value, number)) {
				error = "--seed needs a whole number";
				return std::nullopt;
			}
			options.seed = static_cast<std::uint64_t>(number);
			options.seedGiven = true;
		} else if (arg == "--data-dir" || arg == "--script" || arg == "--screenshot") {
			const char* value = next();
			if (value == nullptr) {
				error = arg + " needs a path";
				return std::nullopt;
			}
			(arg == "--data-dir" ? options.dataDir : arg == "--script" ? options.scriptPath : options.screenshotPath) = value;
		} else if (arg == "--scene") {
			const char* value = next();
			if (value == nullptr || *value == '\0') {
				error = "--scene needs a scene name";
				return std::nullopt;
			}
			options.startScene = value;
		} else if (arg == "--window") {
			const char* value = next();
			int width = 0;
			int height = 0;
			if (value == nullptr || std::sscanf(value, "%dx%d", &width, &height) != 2 || width < 64 || height < 64) {
				error = "--window needs a size like 540x960";
				return std::nullopt;
			}
			options.windowWidth = width;
			options.windowHeight = height;
		} else if (arg == "--consent") {
			const char* value = next();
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
