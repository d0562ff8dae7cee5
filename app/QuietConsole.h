#pragma once

namespace Kestrane::App {

/// While it lives, the console shows only warnings and errors, so a player does not read the game's running
/// commentary; every line still goes to the log file.
class QuietConsole final {
public:
	QuietConsole();
	~QuietConsole();
	QuietConsole(const QuietConsole&) = delete;
	QuietConsole& operator=(const QuietConsole&) = delete;

private:
	int _sinkId = 0;
};

}
