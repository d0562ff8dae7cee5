/*
 * Sends each event to an analytics and an attribution layer through raw pointers, which start at
 * privately owned instances and may be switched to bound ones. Injection stores the keys and
 * registers for save data, ReadSaveData supplies the first-load flag, and Init uses both, so Init
 * has to come after them.
 */
#include "framework/SDK/Analytics/CustomAnalytics.h"

#include "framework/Infrastracture/Services/Saving/ISaveLoadService.h"
#include "framework/Infrastracture/Services/Saving/SaveData.h"
#include "framework/SDK/Ads/AdsMediation.h"

#include <nlohmann/json.hpp>

namespace Kestrane::Analytics {

CustomAnalytics::CustomAnalytics()
	: _ownedAnalytics(std::make_unique<AnalyticsSdk>(std::make_shared<SdkEventLog>()))
	, _ownedAttribution(std::make_unique<AttributionSdk>(std::make_shared<SdkEventLog>()))
	, _analytics(_ownedAnalytics.get())
	, _attribution(_ownedAttribution.get())
{
}

CustomAnalytics::~CustomAnalytics() = default;

void CustomAnalytics::Construct(AdsConfig& adsConfig, Infastructure::Services::ISaveLoadService& saveLoadService)
{
	_adsConfig = adsConfig;
	_saveLoadService = &saveLoadService;
	saveLoadService.Register(static_cast<Infastructure::Services::ISaveReader*>(this));
}

void CustomAnalytics::InjectDependencies(engine::DiContainer& container)
{
	container.Invoke(this, &CustomAnalytics::Construct);
	SetSdks(container.TryResolve<AnalyticsSdk>(), container.TryResolve<AttributionSdk>());
	SetMediation(container.TryResolve<Infastructure::AdsMediation>());
}

void CustomAnalytics::SetSdks(AnalyticsSdk* analytics, AttributionSdk* attribution)
{
	// Null leaves the current layer in place, so both pointers stay usable even when the container
	// binds just one of the two.
	if (analytics != nullptr)
		_analytics = analytics;
	if (attribution != nullptr)
		_attribution = attribution;
}

void CustomAnalytics::ReadSaveData(Infastructure::Services::SaveData& saveData)
{
	_isFirstLoad = saveData.IsFirstLoad;
}

void CustomAnalytics::Init()
{
	_attribution->InitSDK(_adsConfig.AttributionKey, "");
	_attribution->StartSDK();
	_mediationConsent = true;
	if (_mediation != nullptr)
		_mediation->SetHasUserConsent(true);
	AnalyticsConfig config;
	config.apiKey = _adsConfig.AnalyticsKey;
	config.logs = true;
	config.dataSendingEnabled = true;
	// A first load gives false here and a returning player gives true. Without an earlier
	// ReadSaveData the flag is still false, so the activation counts as an update.
	config.handleFirstActivationAsUpdate = !_isFirstLoad;
	config.sessionTimeoutSeconds = 300;
	_analytics->Activate(config);
}

void CustomAnalytics::Send(const std::string& key, const std::optional<EventParameters>& param, bool isForced)
{
	if (param.has_value()) {
		nlohmann::ordered_json object = nlohmann::ordered_json::object();
		for (const auto& [name, value] : *param)
			object[name] = value;
		_analytics->ReportEvent(key, object.dump());
	} else {
		_analytics->ReportEvent(key);
	}
	// Without parameters attribution gets an empty list and writes an empty values object, while
	// the analytics line above has no params field at all.
	_attribution->SendEvent(key, param.value_or(EventParameters{}));
	if (isForced)
		_analytics->SendEventsBuffer();
}

}
