#pragma once
#include <string>

namespace Kestrane::Analytics {

/// The two SDK keys. They are settings, never part of the code or the logs: they come from the
/// "settings.json" file of the data folder or from the environment (see AdsSettings).
struct AdsConfig {
	/// The analytics SDK's API key (a UUID).
	std::string AnalyticsKey;
	/// The attribution SDK's developer key.
	std::string AttributionKey;
};

}
