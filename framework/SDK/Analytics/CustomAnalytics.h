#pragma once
#include "engine/DiContainer.h"
#include "framework/Infrastracture/Services/Saving/ISaveReader.h"
#include "framework/SDK/Analytics/AdsConfig.h"
#include "framework/SDK/Analytics/AnalyticsSdk.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Kestrane::Infastructure {
class AdsMediation;
}
namespace Kestrane::Infastructure::Services {
class ISaveLoadService;
}

namespace Kestrane::Analytics {



/// Starts the analytics and attribution SDKs with their keys and sends one event to both.
class CustomAnalytics : public Infastructure::Services::ISaveReader {
public:
	CustomAnalytics();
	~CustomAnalytics() override;

	void Construct(AdsConfig& adsConfig, Infastructure::Services::ISaveLoadService& saveLoadService);
	/// Construct, plus the SDK layers when the scope binds them (in-memory layers otherwise).
	void InjectDependencies(engine::DiContainer& container);
	/// Uses these layers (they must outlive this object) instead of the in-memory ones.
	void SetSdks(AnalyticsSdk* analytics, AttributionSdk* attribution);
	void SetMediation(Infastructure::AdsMediation* mediation) { _mediation = mediation; }

	void ReadSaveData(Infastructure::Services::SaveData& saveData) override;
	void Init();

	[[nodiscard]] AnalyticsSdk& analyticsSdk() const { return *_analytics; }
	[[nodiscard]] AttributionSdk& attributionSdk() const { return *_attribution; }
	/// Set by Init: the mediation SDK's user-consent flag.
	[[nodiscard]] bool mediationConsent() const { return _mediationConsent; }

protected:
	void Send(const std::string& key, const std::optional<EventParameters>& param, bool isForced);

private:
	AdsConfig _adsConfig;
	bool _isFirstLoad = false;
	Infastructure::Services::ISaveLoadService* _saveLoadService = nullptr;
	std::unique_ptr<AnalyticsSdk> _ownedAnalytics;
	std::unique_ptr<AttributionSdk> _ownedAttribution;
	AnalyticsSdk* _analytics = nullptr;
	AttributionSdk* _attribution = nullptr;
	Infastructure::AdsMediation* _mediation = nullptr;
	bool _mediationConsent = false;
};

}
