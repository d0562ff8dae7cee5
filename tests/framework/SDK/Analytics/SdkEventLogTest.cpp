/*
 * Writes twice as many lines as the event log keeps in memory and checks that memory and disk both
 * stay bounded.
 */
#include "framework/SDK/Analytics/SdkEventLog.h"

#include "engine/FileRollover.h"
#include "engine/Log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>

namespace {

namespace fs = std::filesystem;

TEST(SdkEventLog, TheRecordRollsOverAtItsSizeAndKeepsOnlyRecentLinesInMemory)
{
	std::random_device seed;
	const fs::path folder = fs::temp_directory_path() / ("farm-events-" + std::to_string(seed()));
	fs::create_directories(folder);
	const fs::path file = folder / Kestrane::Analytics::SdkEventLog::FileName;
	engine::LogCapture quiet;
	// The echo is a global setting, so it is switched off for this flood of lines and back on
	// afterwards.
	engine::Log::SetEchoToStderr(false);
	{
		// The inner scope destroys the log before the file sizes are measured; 2000 is the size
		// limit for each file.
		Kestrane::Analytics::SdkEventLog events(file.string(), 2000);
		const std::size_t written = Kestrane::Analytics::SdkEventLog::LinesKept * 2;
		for (std::size_t i = 0; i < written; ++i)
			events.Write("Local", R"({"event":"popup_open","n":)" + std::to_string(i) + "}");
		EXPECT_LE(events.lines().size(), Kestrane::Analytics::SdkEventLog::LinesKept);
		EXPECT_EQ(events.lines().back(), R"({"event":"popup_open","n":)" + std::to_string(written - 1) + "}");
	}
	engine::Log::SetEchoToStderr(true);
	EXPECT_LE(fs::file_size(file), 2000U);
	EXPECT_LE(fs::file_size(engine::FileRollover::PreviousPath(file)), 2000U);
	// Exactly two files may remain, the current one and its predecessor, however often the log
	// rolled over.
	EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 2);
	fs::remove_all(folder);
}

}
