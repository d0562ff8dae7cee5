#pragma once
#include "engine/Routine.h"

#include <functional>
#include <string>

namespace SpreadsheetSync {

/// Downloads a text document; the returned routine calls exactly one of the callbacks, on the main thread.
class IDataDownloader {
public:
	virtual ~IDataDownloader() = default;
	virtual engine::Routine Download(std::string url, std::function<void(std::string)> onSuccess,
		std::function<void(std::string)> onError) = 0;
};

}
