#include "BootTestRig.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <iterator>
#include <cstdlib>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using namespace BootTest;

// Runs the real executable headless on a data folder, sends it SIGTERM once it is up, and checks that it
// saved on the way out.
TEST(BootSignal, SigtermSavesTheProgress)
{
	const std::filesystem::path binary = std::filesystem::path(FARM_TEST_BINARY_DIR) / "app" / "farm-shuttle";
	if (!std::filesystem::exists(binary))
		GTEST_SKIP() << "farm-shuttle is not built in " << FARM_TEST_BINARY_DIR;
	TempDataDir dir;
	dir.StoreProgress(R"({"HealthData":{"Count":5,"LastCloseTime":"2020-01-01T00:00:00+00:00","RemainingTimeForNextHeart":1800.0},)"
					  R"("IsFirstLoad":false,"IsAcceptedGDPR":true,"Level":3})");
	const pid_t child = fork();
	ASSERT_GE(child, 0);
	if (child == 0) {
		setenv("FARM_CONSENT_ANSWER", "accept", 1);
		const std::string dataDir = dir.path.string();
		execl(binary.c_str(), binary.c_str(), "--headless", "--data-dir", dataDir.c_str(), static_cast<char*>(nullptr));
		_exit(127);
	}
	// The game logs into the data folder; wait until it has read the saved progress (a busy machine may
	// take seconds), so that the quit has something to save.
	const auto logFile = dir.path / "farm-shuttle.log";
	auto progressLoaded = [&] {
		std::ifstream log(logFile);
		const std::string text((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
		return text.find("Data Loaded") != std::string::npos;
	};
	for (int i = 0; i < 1500 && !progressLoaded(); ++i)
		std::this_thread::sleep_for(std::chrono::milliseconds(20));
	ASSERT_TRUE(progressLoaded()) << "the game did not load the progress within 30 s";
	ASSERT_EQ(kill(child, SIGTERM), 0);
	int status = 0;
	ASSERT_EQ(waitpid(child, &status, 0), child);
	EXPECT_TRUE(WIFEXITED(status)) << "the game did not end by itself after SIGTERM";
	const auto stored = nlohmann::json::parse(dir.ReadPreferences()["Progress"].get<std::string>(), nullptr, false);
	ASSERT_TRUE(stored.is_object());
	EXPECT_NE(stored["HealthData"]["LastCloseTime"], "2020-01-01T00:00:00+00:00");
	EXPECT_EQ(stored["Level"], 3);
}

}
