/*
 * Builds one event log, shares it between the analytics and attribution layers, and hands
 * ownership of the layers to the container. The reference returned when the analytics layer is
 * bound serves to activate it once all bindings exist.
 */
#include "framework/SDK/SdkInstaller.h"

#include "engine/DiContainer.h"
#include "engine/Runtime.h"
#include "framework/SDK/Ads/AdsMediation.h"
#include "framework/SDK/Ads/LocalAdsMediation.h"
#include "framework/SDK/Analytics/AnalyticsActivator.h"
#include "framework/SDK/Analytics/AnalyticsSdk.h"
#include "framework/SDK/Analytics/SdkEventLog.h"
#include "framework/SDK/Vibration/IHaptics.h"

#include <filesystem>

namespace Kestrane::Infastructure {

void InstallSdkLayers(engine::DiContainer& container, engine::Runtime& runtime, const AdsSettings& settings,
	std::function<bool()> hasConsent)
{
	const std::string dataDir = runtime.options().dataDir;
	// Joining an empty folder with the file name would give a path relative to the working
	// directory, so the path stays empty, which selects memory only.
	const std::string file =
		dataDir.empty() ? std::string() : (std::filesystem::path(dataDir) / Analytics::SdkEventLog::FileName).string();
	auto log = std::make_shared<Analytics::SdkEventLog>(file);
	// Set on the shared log, so one answer governs both layers.
	log->SetConsentQuery(std::move(hasConsent));

	container.BindOwned(std::make_unique<AdUnits>(settings.units));
	auto& analytics = container.BindOwned(std::make_unique<Analytics::AnalyticsSdk>(log));
	container.BindOwned(std::make_unique<Analytics::AttributionSdk>(log));
	container.BindOwned<AdsMediation, LocalAdsMediation>(
		std::make_unique<LocalAdsMediation>(runtime, settings.localAd));
	container.BindOwned<IHaptics>(std::make_unique<LoggedHaptics>());

	Analytics::AnalyticsActivator::Activate(analytics, settings.config.AnalyticsKey);
}

}
