/*
 * Filters each event by consent, then keeps it in memory, logs it and, when a path is set, appends
 * it to the file.
 */
#include "framework/SDK/Analytics/SdkEventLog.h"

#include "engine/FileRollover.h"
#include "engine/Log.h"

#include <fstream>

namespace Kestrane::Analytics {

SdkEventLog::SdkEventLog(std::string filePath, std::uintmax_t maxFileBytes)
	: _filePath(std::move(filePath)), _maxFileBytes(maxFileBytes)
{
}

void SdkEventLog::Write(const std::string& sdk, const std::string& jsonLine)
{
	if (!HasConsent())
		return;
	// At 4096 lines the oldest 1024 go together, leaving 3073 after the push, so the vector is
	// shifted once per 1024 writes instead of on each one.
	if (_lines.size() >= LinesKept)
		_lines.erase(_lines.begin(), _lines.begin() + LinesKept / 4);
	_lines.push_back(jsonLine);
	engine::Log::Info(sdk + " event: " + jsonLine);
	if (_filePath.empty())
		return;
	// The extra 1 counts the newline. Rolling over comes before the open, so the line lands in the
	// current file.
	engine::FileRollover::RollOverIfFull(_filePath, jsonLine.size() + 1, _maxFileBytes);
	std::ofstream file(_filePath, std::ios::app);
	if (!file) {
		engine::Log::Warning("Could not append the " + sdk + " event to " + _filePath);
		return;
	}
	file << jsonLine << '\n';
}

void SdkEventLog::Flush()
{
	// Write closes its stream on return, so no line is waiting here.
	++_flushes;
}

}
