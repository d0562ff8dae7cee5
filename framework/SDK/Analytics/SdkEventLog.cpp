#include "framework/SDK/Analytics/SdkEventLog.h"

#include "engine/Log.h"

#include <fstream>

namespace Kestrane::Analytics {

SdkEventLog::SdkEventLog(std::string filePath) : _filePath(std::move(filePath)) {}

void SdkEventLog::Write(const std::string& sdk, const std::string& jsonLine)
{
	if (!HasConsent())
		return;
	_lines.push_back(jsonLine);
	engine::Log::Info(sdk + " event: " + jsonLine);
	if (_filePath.empty())
		return;
	std::ofstream file(_filePath, std::ios::app);
	if (!file) {
		engine::Log::Warning("Could not append the " + sdk + " event to " + _filePath);
		return;
	}
	file << jsonLine << '\n';
}

void SdkEventLog::Flush()
{
	++_flushes;
}

}
