#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

/// One line of the console log.
struct LogEntry {
	LogLevel level;
	std::string message;
};

/// The console log: every line goes to stderr, to the log file when one is open, and to every sink.
/// Global by design (like a console): logging must work before and after any runtime exists.
class Log final {
public:
	using Sink = std::function<void(const LogEntry&)>;

	static void Info(std::string_view message);
	static void Warning(std::string_view message);
	static void Error(std::string_view message);
	static void Write(LogLevel level, std::string_view message);

	/// Opens (appends to) a log file; the previous file is closed. A full file is rolled over (FileRollover):
	/// the log keeps this run's recent lines and one earlier file.
	static bool OpenFile(const std::string& path);
	/// Bytes the log file may reach before it rolls over (FileRollover::DefaultMaxBytes unless changed).
	static void SetFileSizeLimit(std::uintmax_t bytes);
	static void CloseFile();
	/// Turns the stderr copy on or off (tests keep it quiet). On by default.
	static void SetEchoToStderr(bool echo);

	/// Adds a sink and returns its id for RemoveSink.
	static int AddSink(Sink sink);
	static void RemoveSink(int id);

	[[nodiscard]] static const char* LevelName(LogLevel level);
};

/// Collects every line logged while it lives; tests use it to check messages.
class LogCapture final {
public:
	LogCapture();
	~LogCapture();
	LogCapture(const LogCapture&) = delete;
	LogCapture& operator=(const LogCapture&) = delete;

	[[nodiscard]] const std::vector<LogEntry>& Entries() const { return _entries; }
	[[nodiscard]] bool Contains(std::string_view text) const;
	[[nodiscard]] bool Contains(LogLevel level, std::string_view text) const;
	[[nodiscard]] int Count(LogLevel level) const;
	void Clear() { _entries.clear(); }

private:
	std::vector<LogEntry> _entries;
	int _sinkId = 0;
};

}
