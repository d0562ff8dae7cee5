/*
 * Replaces the log's own stderr echo with a sink that skips Info entries, then removes the sink
 * and turns the echo on again when destroyed.
 */
#include "app/QuietConsole.h"

#include "engine/Log.h"

#include <cstdio>

namespace Kestrane::App {

QuietConsole::QuietConsole()
{
	engine::Log::SetEchoToStderr(false);
	_sinkId = engine::Log::AddSink([](const engine::LogEntry& entry) {
		if (entry.level != engine::LogLevel::Info)
			std::fprintf(stderr, "[%s] %s\n", engine::Log::LevelName(entry.level), entry.message.c_str());
	});
}

QuietConsole::~QuietConsole()
{
	engine::Log::RemoveSink(_sinkId);
	engine::Log::SetEchoToStderr(true);
}

}
