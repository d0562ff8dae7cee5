#pragma once
#include "framework/SDK/Analytics/SdkEventLog.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Kestrane::Analytics {

/// Ordered text parameters of one event.
using EventParameters = std::vector<std::pair<std::string, std::string>>;

/// How the analytics SDK is activated.
struct AnalyticsConfig {
	std::string apiKey;
	bool logs = true;
	bool dataSendingEnabled = true;
	/// Counts the first activation as an update of an installed application.
	bool handleFirstActivationAsUpdate = false;
	int sessionTimeoutSeconds = 300;
};

/// The game's analytics layer: events are written as JSON lines through its event log.
class AnalyticsSdk final {
public:
	explicit AnalyticsSdk(std::shared_ptr<SdkEventLog> log) : _log(std::move(log)) {}

	void Activate(const AnalyticsConfig& config);
	void ReportEvent(const std::string& name);
	/// `parametersJson` is one JSON object text.
	void ReportEvent(const std::string& name, const std::string& parametersJson);
	/// Sends the buffered events now.
	void SendEventsBuffer();

	[[nodiscard]] int activations() const { return _activations; }
	[[nodiscard]] const AnalyticsConfig& config() const { return _config; }
	[[nodiscard]] SdkEventLog& log() const { return *_log; }

private:
	std::shared_ptr<SdkEventLog> _log;
	AnalyticsConfig _config;
	int _activations = 0;
};

/// The attribution layer: events with a text dictionary, written the same way.
class AttributionSdk final {
public:
	explicit AttributionSdk(std::shared_ptr<SdkEventLog> log) : _log(std::move(log)) {}

	void InitSDK(const std::string& devKey, const std::string& appId);
	void StartSDK();
	void SendEvent(const std::string& name, const EventParameters& values);

	[[nodiscard]] bool started() const { return _started; }
	[[nodiscard]] SdkEventLog& log() const { return *_log; }

private:
	std::shared_ptr<SdkEventLog> _log;
	bool _hasKey = false;
	bool _started = false;
};

}
