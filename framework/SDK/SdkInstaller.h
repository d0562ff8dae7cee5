#pragma once
#include "framework/SDK/AdsSettings.h"

#include <functional>

namespace engine {
class DiContainer;
class Runtime;
}

namespace Kestrane::Infastructure {

/// Binds the local vendor layers in the project scope: AdUnits, the shared SdkEventLog (its file in the
/// data folder), AnalyticsSdk, AttributionSdk, AdsMediation (the local advertisement overlay, ticked by
/// the scope) and IHaptics; then activates the analytics SDK once, as the start-up hook does.
/// `hasConsent` is asked before every analytics write (null: consent counts as given).
void InstallSdkLayers(engine::DiContainer& container, engine::Runtime& runtime, const AdsSettings& settings,
	std::function<bool()> hasConsent = nullptr);

}
