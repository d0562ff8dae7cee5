#pragma once
#include "framework/SpreadsheetSync/IDataDownloader.h"

namespace engine {
class MainThreadQueue;
}

namespace SpreadsheetSync {

/// Fetches over HTTPS only: the transfer runs on a worker thread and completes on the main thread.
class CsvDataDownloader final : public IDataDownloader {
public:
	explicit CsvDataDownloader(engine::MainThreadQueue& queue) : _queue(queue) {}

	engine::Routine Download(std::string url, std::function<void(std::string)> onSuccess,
		std::function<void(std::string)> onError) override;

private:
	engine::MainThreadQueue& _queue;
};

}
