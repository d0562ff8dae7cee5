#pragma once
#include "engine/FileRollover.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Kestrane::Analytics {

/// Where the local SDK layers deliver their events: one JSON line per event appended to a file in the
/// data folder (none without a data folder) and an information line in the log. The file rolls over at a
/// size (engine::FileRollover), keeping one earlier file. It also carries the player's consent: while consent
/// is refused nothing is written.
class SdkEventLog final {
public:
	/// `filePath` empty keeps the lines in memory only.
	explicit SdkEventLog(std::string filePath = {}, std::uintmax_t maxFileBytes = engine::FileRollover::DefaultMaxBytes);

	/// Writes `jsonLine` (one compact JSON object) unless consent is refused.
	void Write(const std::string& sdk, const std::string& jsonLine);
	/// Flushes what was written to the file.
	void Flush();

	/// Asked before every write; when unset, consent counts as given.
	void SetConsentQuery(std::function<bool()> hasConsent) { _hasConsent = std::move(hasConsent); }
	[[nodiscard]] bool HasConsent() const { return !_hasConsent || _hasConsent(); }

	[[nodiscard]] const std::string& filePath() const { return _filePath; }
	/// The recent lines written in this run, in order: at most LinesKept (the oldest quarter goes when full).
	[[nodiscard]] const std::vector<std::string>& lines() const { return _lines; }
	[[nodiscard]] int flushes() const { return _flushes; }

	static constexpr std::size_t LinesKept = 4096;
	/// The file name in the data folder.
	static constexpr const char* FileName = "sdk_events.jsonl";

private:
	std::string _filePath;
	std::uintmax_t _maxFileBytes = engine::FileRollover::DefaultMaxBytes;
	std::function<bool()> _hasConsent;
	std::vector<std::string> _lines;
	int _flushes = 0;
};

}
