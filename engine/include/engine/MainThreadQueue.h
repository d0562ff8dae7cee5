#pragma once
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <stop_token>
#include <thread>
#include <vector>

namespace engine {

/// Work for the main thread, posted from any thread and run by Drain, which the runtime calls once a frame
/// (after Update, before the routines). It also owns background work, so that no worker outlives it.
class MainThreadQueue final {
public:
	MainThreadQueue();
	/// Asks background work to stop and waits for it, then drops queued work without running it.
	~MainThreadQueue();
	MainThreadQueue(const MainThreadQueue&) = delete;
	MainThreadQueue& operator=(const MainThreadQueue&) = delete;

	/// Queues work for the next Drain. Thread-safe. Work posted by work that Drain runs waits for the next Drain.
	void Post(std::function<void()> work);
	/// Runs `work` on a new worker thread; its stop token is set when the queue ends. Main thread.
	/// The work posts its results with Post.
	void RunInBackground(std::function<void(std::stop_token)> work);
	/// Runs the work queued so far, in posting order; an exception is logged and the rest still runs.
	void Drain();

	[[nodiscard]] std::size_t pendingCount() const;
	/// Background work that has not returned yet.
	[[nodiscard]] std::size_t backgroundCount() const;

private:
	struct Worker {
		std::atomic<bool> finished = false;
		std::jthread thread;
	};
	void ReapFinishedWorkers();

	mutable std::mutex _mutex;
	std::vector<std::function<void()>> _queue;
	std::vector<std::unique_ptr<Worker>> _workers;
};

}
