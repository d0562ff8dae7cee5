#pragma once
#include <string>

namespace Kestrane::Analytics {

class AnalyticsSdk;

/// The start-up hook: activates the analytics SDK once, before the first scene is loaded, with the
/// first activation not counted as an update.
class AnalyticsActivator final {
public:
	static void Activate(AnalyticsSdk& analytics, const std::string& apiKey);
	[[nodiscard]] static bool IsFirstLaunch() { return true; }
};

}
