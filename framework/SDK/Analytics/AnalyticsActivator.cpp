/*
 * Fills a fresh configuration with the given key and hands it to the SDK, leaving the options it
 * doesn't name at their defaults.
 */
#include "framework/SDK/Analytics/AnalyticsActivator.h"

#include "framework/SDK/Analytics/AnalyticsSdk.h"

namespace Kestrane::Analytics {

void AnalyticsActivator::Activate(AnalyticsSdk& analytics, const std::string& apiKey)
{
	AnalyticsConfig config;
	config.apiKey = apiKey;
	config.handleFirstActivationAsUpdate = false;
	analytics.Activate(config);
}

}
