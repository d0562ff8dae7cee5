#pragma once
#include <functional>
#include <string>
#include <vector>

namespace Kestrane::Analytics {

/// Where the local SDK layers deliver their events: one JSON line per event appended to a file in the
/// data folder (none without a data folder) and an information line in the log. It also carries the
/// player's consent: while consent is refused nothing is written.
class SdkEventLog final {
public:
	/// `filePath` empty keeps the lines in memory only.
	explicit SdkEventLog(std::string filePath = {});

	/// Writes `jsonLine` (one compact JSON object) unless consent is refused.
	void Write(const std::string& sdk, const std::string& jsonLine);
	/// Flushes what was written to the file.
	void Flush();

	/// Asked before every write; when unset, consent counts as given.
	void SetConsentQuery(std::function<bool()> hasConsent) { _hasConsent = std::move(hasConsent); }
	[[nodiscard]] bool HasConsent() const { return !_hasConsent || _hasConsent(); }

	[[nodiscard]] const std::string& filePath() const { return _filePath; }
	/// Every line written in this run, in order.
	[[nodiscard]] const std::vector<std::string>& lines() const { return _lines; }
	[[nodiscard]] int flushes() const { return _flushes; }

	/// The file name in the data folder.
	static constexpr const char* FileName = "sdk_events.jsonl";

private:
	std::string _filePath;
	std::function<bool()> _hasConsent;
	std::vector<std::string> _lines;
	int _flushes = 0;
};

}
