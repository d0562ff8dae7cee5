#include "engine/MainThreadQueue.h"

#include "engine/Log.h"

#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <memory>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

TEST(MainThreadQueue, WorkPostedFromManyThreadsRunsOnDrainInEachThreadsOrder)
{
	engine::MainThreadQueue queue;
	constexpr int Threads = 4;
	constexpr int PerThread = 200;
	std::vector<std::pair<int, int>> ran;
	{
		std::vector<std::jthread> posters;
		for (int t = 0; t < Threads; ++t)
			posters.emplace_back([&queue, &ran, t] {
				for (int i = 0; i < PerThread; ++i)
					queue.Post([&ran, t, i] { ran.emplace_back(t, i); });
			});
	}
	EXPECT_TRUE(ran.empty()) << "nothing runs before Drain";
	queue.Drain();
	ASSERT_EQ(static_cast<std::size_t>(Threads * PerThread), ran.size());
	std::map<int, int> next;
	for (const auto& [thread, index] : ran)
		EXPECT_EQ(next[thread]++, index);
}

TEST(MainThreadQueue, WorkPostedWhileDrainingWaitsForTheNextDrain)
{
	engine::MainThreadQueue queue;
	std::vector<int> ran;
	queue.Post([&] {
		ran.push_back(1);
		queue.Post([&] { ran.push_back(3); });
	});
	queue.Post([&] { ran.push_back(2); });
	queue.Drain();
	EXPECT_EQ((std::vector<int>{1, 2}), ran);
	EXPECT_EQ(1U, queue.pendingCount());
	queue.Drain();
	EXPECT_EQ((std::vector<int>{1, 2, 3}), ran);
}

TEST(MainThreadQueue, AThrowingItemIsLoggedAndTheRestStillRuns)
{
	engine::Log::SetEchoToStderr(false);
	engine::LogCapture log;
	engine::MainThreadQueue queue;
	bool after = false;
	queue.Post([] { throw std::runtime_error("spilled milk"); });
	queue.Post([&] { after = true; });
	queue.Drain();
	EXPECT_TRUE(after);
	EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "spilled milk"));
	engine::Log::SetEchoToStderr(true);
}

TEST(MainThreadQueue, EndingTheQueueStopsBackgroundWorkAndDropsQueuedWorkUnrun)
{
	std::atomic<bool> sawStop = false;
	bool ran = false;
	auto dropped = std::make_shared<int>(0);
	const std::weak_ptr<int> watch = dropped;
	{
		engine::MainThreadQueue queue;
		queue.Post([&ran, held = std::move(dropped)] { ran = true; });
		queue.RunInBackground([&sawStop, &queue, &ran](std::stop_token stop) {
			while (!stop.stop_requested())
				std::this_thread::yield();
			sawStop = true;
			queue.Post([&ran] { ran = true; });
		});
		EXPECT_EQ(1U, queue.backgroundCount());
	}
	EXPECT_TRUE(sawStop);
	EXPECT_FALSE(ran);
	EXPECT_TRUE(watch.expired()) << "queued work is released, not leaked";
}

}
