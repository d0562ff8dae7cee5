/*
 * Turns each event into one compact JSON object and passes it to the event log, which decides
 * whether it is kept. Both layers build their lines in ordered JSON, so fields come out in the
 * order they were added. Activating, initialising and starting only store state and write log
 * messages; sending an event consults none of that state.
 */
#include "framework/SDK/Analytics/AnalyticsSdk.h"

#include "engine/Log.h"

#include <nlohmann/json.hpp>

namespace Kestrane::Analytics {

namespace {

nlohmann::ordered_json ParseParameters(const std::string& text)
{
	// The false argument turns parse exceptions off: text that isn't valid JSON, such as level 3,
	// is kept as a JSON string, so the event is still written.
	auto parsed = nlohmann::ordered_json::parse(text, nullptr, false);
	if (parsed.is_discarded())
		return nlohmann::ordered_json(text);
	return parsed;
}

}

void AnalyticsSdk::Activate(const AnalyticsConfig& config)
{
	_config = config;
	++_activations;
	// The key itself is a secret of the build: only whether it is there is worth a line.
	if (config.apiKey.empty())
		engine::Log::Warning("Analytics: no API key is set; events are only written locally");
	else
		engine::Log::Info("Analytics: activated");
}

void AnalyticsSdk::ReportEvent(const std::string& name)
{
	nlohmann::ordered_json line = {{"sdk", "analytics"}, {"event", name}};
	_log->Write("analytics", line.dump());
}

void AnalyticsSdk::ReportEvent(const std::string& name, const std::string& parametersJson)
{
	nlohmann::ordered_json line = {{"sdk", "analytics"}, {"event", name}, {"params", ParseParameters(parametersJson)}};
	_log->Write("analytics", line.dump());
}

void AnalyticsSdk::SendEventsBuffer()
{
	_log->Flush();
}

void AttributionSdk::InitSDK(const std::string& devKey, const std::string& appId)
{
	(void)appId;
	_hasKey = !devKey.empty();
	if (!_hasKey)
		engine::Log::Warning("Attribution: no developer key is set; events are only written locally");
}

void AttributionSdk::StartSDK()
{
	_started = true;
	engine::Log::Info("Attribution: started");
}

void AttributionSdk::SendEvent(const std::string& name, const EventParameters& values)
{
	// Starting from an object makes an empty list print as {} rather than null.
	nlohmann::ordered_json parameters = nlohmann::ordered_json::object();
	for (const auto& [key, value] : values)
		parameters[key] = value;
	nlohmann::ordered_json line = {{"sdk", "attribution"}, {"event", name}, {"values", parameters}};
	_log->Write("attribution", line.dump());
}

}
