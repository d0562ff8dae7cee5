/*
 * Carries work from other threads to the one that calls Drain, and runs background work on one
 * thread per job. Only _queue is guarded by _mutex; _workers is touched without a lock, so
 * RunInBackground, Drain and backgroundCount belong on the same thread.
 */
#include "engine/MainThreadQueue.h"

#include "engine/Log.h"
#include "engine/TaskPromise.h"

#include <algorithm>

namespace engine {

MainThreadQueue::MainThreadQueue() = default;

MainThreadQueue::~MainThreadQueue()
{
	// Workers are joined before the queue is emptied, because until then they may still post.
	for (auto& worker : _workers)
		worker->thread.request_stop();
	for (auto& worker : _workers)
		if (worker->thread.joinable())
			worker->thread.join();
	_workers.clear();
	// Dropping work can abandon tasks, which frees frames whose destructors may post again.
	for (;;) {
		std::vector<std::function<void()>> dropped;
		{
			std::lock_guard lock(_mutex);
			dropped.swap(_queue);
		}
		if (dropped.empty())
			break;
	}
}

void MainThreadQueue::Post(std::function<void()> work)
{
	if (!work)
		return;
	std::lock_guard lock(_mutex);
	_queue.push_back(std::move(work));
}

void MainThreadQueue::RunInBackground(std::function<void(std::stop_token)> work)
{
	ReapFinishedWorkers();
	auto worker = std::make_unique<Worker>();
	// The Worker lives on the heap, so this reference stays valid when _workers grows or shifts.
	Worker& started = *worker;
	started.thread = std::jthread([&started, work = std::move(work)](std::stop_token stop) {
		try {
			work(stop);
		} catch (...) {
			Log::Error("Unhandled exception in background work: " + detail::DescribeException(std::current_exception()));
		}
		started.finished = true;
	});
	_workers.push_back(std::move(worker));
}

void MainThreadQueue::Drain()
{
	std::vector<std::function<void()>> running;
	{
		// Swapping the batch out lets work post without deadlocking; what it posts waits for the
		// next Drain.
		std::lock_guard lock(_mutex);
		running.swap(_queue);
	}
	for (auto& work : running) {
		try {
			work();
		} catch (...) {
			Log::Error("Unhandled exception in main-thread work: " + detail::DescribeException(std::current_exception()));
		}
		// Release what the work holds now, on this thread, before the next one runs.
		work = nullptr;
	}
	ReapFinishedWorkers();
}

std::size_t MainThreadQueue::pendingCount() const
{
	std::lock_guard lock(_mutex);
	return _queue.size();
}

std::size_t MainThreadQueue::backgroundCount() const
{
	return static_cast<std::size_t>(
		std::count_if(_workers.begin(), _workers.end(), [](const auto& worker) { return !worker->finished; }));
}

void MainThreadQueue::ReapFinishedWorkers()
{
	std::erase_if(_workers, [](const std::unique_ptr<Worker>& worker) {
		if (!worker->finished)
			return false;
		// Setting finished is the worker's last step, so this join returns almost at once.
		worker->thread.join();
		return true;
	});
}

}
