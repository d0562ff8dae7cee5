/*
 * Sends each message to stderr, to an optional log file and to registered sinks. The calls share
 * one process-wide LogState guarded by its mutex, and Info, Warning and Error funnel into Write,
 * which also rolls the file over when it would grow past its limit. LogCapture registers a sink
 * for its own lifetime and keeps the entries it receives for later queries.
 */
#include "engine/Log.h"

#include "engine/FileRollover.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>

namespace engine {

namespace {

struct LogState {
	std::mutex mutex;
	std::ofstream file;
	std::string filePath;
	std::uintmax_t fileBytes = 0;
	std::uintmax_t fileLimit = FileRollover::DefaultMaxBytes;
	bool echo = true;
	int nextSinkId = 1;
	std::map<int, Log::Sink> sinks;
};

LogState& State()
{
	// Built on first use, so logging also works from constructors of other static objects.
	static LogState state;
	return state;
}

}

void Log::Info(std::string_view message) { Write(LogLevel::Info, message); }
void Log::Warning(std::string_view message) { Write(LogLevel::Warning, message); }
void Log::Error(std::string_view message) { Write(LogLevel::Error, message); }

void Log::Write(LogLevel level, std::string_view message)
{
	auto& state = State();
	std::map<int, Sink> sinks;
	{
		std::lock_guard lock(state.mutex);
		const std::string line = std::string("[") + LevelName(level) + "] " + std::string(message);
		if (state.echo)
			std::fprintf(stderr, "%s\n", line.c_str());
		if (state.file.is_open()) {
			// The extra 1 is the newline. With a limit of 100 and 90 bytes written, a 9-character
			// line still fits and a 10-character one rolls over first. An empty file takes a line
			// of any length, since rolling it over would gain no room.
			if (state.fileBytes > 0 && state.fileBytes + line.size() + 1 > state.fileLimit) {
				state.file.close();
				FileRollover::RollOverIfFull(state.filePath, line.size() + 1, state.fileLimit);
				state.file.open(state.filePath, std::ios::app);
				std::error_code error;
				state.fileBytes = std::filesystem::file_size(state.filePath, error);
			}
			state.file << line << '\n';
			// Flushing per line keeps the log complete up to the last message if the process
			// crashes.
			state.file.flush();
			state.fileBytes += line.size() + 1;
		}
		sinks = state.sinks;
	}
	// Sinks run outside the lock so that a sink may log or remove itself.
	const LogEntry entry{level, std::string(message)};
	for (auto& [id, sink] : sinks)
		sink(entry);
}

bool Log::OpenFile(const std::string& path)
{
	auto& state = State();
	std::lock_guard lock(state.mutex);
	if (state.file.is_open())
		state.file.close();
	state.filePath = path;
	std::error_code error;
	// Appending continues an existing file, so its current size counts towards the limit; a file
	// that does not exist yet counts as 0.
	state.fileBytes = std::filesystem::file_size(path, error);
	if (error)
		state.fileBytes = 0;
	state.file.open(path, std::ios::app);
	return state.file.is_open();
}

void Log::SetFileSizeLimit(std::uintmax_t bytes)
{
	auto& state = State();
	std::lock_guard lock(state.mutex);
	state.fileLimit = bytes;
}

void Log::CloseFile()
{
	auto& state = State();
	std::lock_guard lock(state.mutex);
	if (state.file.is_open())
		state.file.close();
}

void Log::SetEchoToStderr(bool echo)
{
	auto& state = State();
	std::lock_guard lock(state.mutex);
	state.echo = echo;
}

int Log::AddSink(Sink sink)
{
	auto& state = State();
	std::lock_guard lock(state.mutex);
	// Ids are not reused, so a late RemoveSink cannot hit a newer sink.
	const int id = state.nextSinkId++;
	state.sinks.emplace(id, std::move(sink));
	return id;
}

void Log::RemoveSink(int id)
{
	auto& state = State();
	std::lock_guard lock(state.mutex);
	state.sinks.erase(id);
}

const char* Log::LevelName(LogLevel level)
{
	switch (level) {
	case LogLevel::Info: return "info";
	case LogLevel::Warning: return "warning";
	case LogLevel::Error: return "error";
	}
	return "?";
}

LogCapture::LogCapture()
{
	_sinkId = Log::AddSink([this](const LogEntry& entry) { _entries.push_back(entry); });
}

LogCapture::~LogCapture() { Log::RemoveSink(_sinkId); }

bool LogCapture::Contains(std::string_view text) const
{
	for (const auto& entry : _entries)
		if (entry.message.find(text) != std::string::npos)
			return true;
	return false;
}

bool LogCapture::Contains(LogLevel level, std::string_view text) const
{
	for (const auto& entry : _entries)
		if (entry.level == level && entry.message.find(text) != std::string::npos)
			return true;
	return false;
}

int LogCapture::Count(LogLevel level) const
{
	int count = 0;
	for (const auto& entry : _entries)
		count += entry.level == level ? 1 : 0;
	return count;
}

}
