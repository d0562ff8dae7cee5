#include "allocations/CountingAllocator.h"
#include "allocations/ReturningPlayer.h"
#include "game/BootTestRig.h"

#include <gtest/gtest.h>

namespace {

TEST(FrameAllocations, TheSettledLobbyAllocatesNothingPerFrame)
{
	BootTest::TempDataDir dir;
	dir.StoreProgress(AllocationCount::ReturningPlayer);
	BootTest::Launch launch(dir);
	ASSERT_GE(launch.RunUntilScene("LobbyScene"), 0.0);
	// The curtain lifts and the entrance tweens end; after that a frame has nothing new to make.
	launch.runtime->RunFor(5.0F);
	const AllocationCount::Counter counter;
	launch.runtime->RunFrames(300, 1.0F / 60.0F);
	EXPECT_EQ(0U, counter.count()) << counter.Stacks();
}

}
