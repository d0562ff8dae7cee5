#include "allocations/CountingAllocator.h"
#include "allocations/ReturningPlayer.h"
#include "game/BootTestRig.h"

#include "engine/Time.h"
#include "sdl/WindowBackend.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

namespace {

// The same lobby drawn in a real window: the draw list, the text and the renderers' scratch included.
TEST(FrameAllocations, TheSettledWindowedLobbyAllocatesNothingPerFrame)
{
	const char* display = std::getenv("DISPLAY");
	if (display == nullptr || *display == '\0')
		GTEST_SKIP() << "no X display (the test suite runs this one under a virtual X server)";
	BootTest::TempDataDir dir;
	dir.StoreProgress(AllocationCount::ReturningPlayer);
	BootTest::Launch launch(dir);
	engine::Runtime& runtime = *launch.runtime;
	constexpr int CountedFrames = 120;
	constexpr double SettleSeconds = 5.0;
	std::optional<double> lobbySince;
	std::optional<AllocationCount::Counter> counter;
	int frames = 0;
	int counted = 0;
	std::size_t allocations = 0;
	std::string stacks;
	engine::sdl::WindowOptions window;
	const int code = engine::sdl::RunWindowed(runtime, window, [&] {
		// A frame's clock is the wall's here, so settling waits on game time, with a cap on frames.
		if (++frames > 3000)
			return false;
		if (!lobbySince) {
			if (runtime.scenes().activeSceneName() == "LobbyScene")
				lobbySince = runtime.time().time();
			return true;
		}
		if (!counter) {
			if (runtime.time().time() - *lobbySince >= SettleSeconds)
				counter.emplace();
			return true;
		}
		if (++counted <= CountedFrames)
			return true;
		allocations = counter->count();
		stacks = counter->Stacks();
		counter.reset();
		return false;
	});
	ASSERT_EQ(0, code) << "the window did not open";
	ASSERT_TRUE(lobbySince.has_value()) << "the lobby never showed";
	ASSERT_GT(counted, CountedFrames) << "the lobby did not run long enough to count";
	EXPECT_EQ(0U, allocations) << stacks;
}

}
