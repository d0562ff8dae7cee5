#include "engine/FileRollover.h"
#include "engine/Log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

namespace {

namespace fs = std::filesystem;

std::string ReadText(const fs::path& path)
{
	std::ifstream in(path);
	return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class LogRolloverTest : public ::testing::Test {
protected:
	LogRolloverTest()
	{
		std::random_device seed;
		folder = fs::temp_directory_path() / ("farm-log-" + std::to_string(seed()));
		fs::create_directories(folder);
		engine::Log::SetEchoToStderr(false);
	}
	~LogRolloverTest() override
	{
		engine::Log::CloseFile();
		engine::Log::SetFileSizeLimit(engine::FileRollover::DefaultMaxBytes);
		engine::Log::SetEchoToStderr(true);
		std::error_code ignored;
		fs::remove_all(folder, ignored);
	}

	fs::path folder;
};

TEST_F(LogRolloverTest, AFullLogBecomesThePreviousOneAndAtMostTwoAreKept)
{
	const fs::path file = folder / "farm-shuttle.log";
	engine::Log::SetFileSizeLimit(1000);
	ASSERT_TRUE(engine::Log::OpenFile(file.string()));
	for (int i = 0; i < 200; ++i)
		engine::Log::Info("popup cycle " + std::to_string(i) + std::string(30, '.'));
	engine::Log::CloseFile();

	EXPECT_LE(fs::file_size(file), 1000U);
	EXPECT_LE(fs::file_size(engine::FileRollover::PreviousPath(file)), 1000U);
	EXPECT_GT(fs::file_size(engine::FileRollover::PreviousPath(file)), 900U);
	EXPECT_FALSE(fs::exists(folder / "farm-shuttle.log.1.1"));
	EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 2);
	EXPECT_NE(ReadText(file).find("popup cycle 199."), std::string::npos) << "the newest line is in the log";
}

TEST_F(LogRolloverTest, ALogFullFromAnEarlierRunRollsAtItsFirstLine)
{
	const fs::path file = folder / "farm-shuttle.log";
	std::ofstream(file) << std::string(2000, 'x') << '\n';
	engine::Log::SetFileSizeLimit(1000);
	ASSERT_TRUE(engine::Log::OpenFile(file.string()));
	engine::Log::Info("a new run");
	engine::Log::CloseFile();
	EXPECT_EQ(ReadText(file), "[info] a new run\n");
	EXPECT_EQ(fs::file_size(engine::FileRollover::PreviousPath(file)), 2001U);
}

}
