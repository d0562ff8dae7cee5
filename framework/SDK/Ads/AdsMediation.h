#pragma once
#include "engine/Event.h"

#include <string>

namespace Kestrane::Infastructure {

/// The advertisement-mediation SDK as the game uses it: rewarded advertisements of one unit, with
/// their events. Events arrive on the main thread, never inside the call that caused them.
class AdsMediation {
public:
	virtual ~AdsMediation() = default;

	virtual void InitializeSdk() = 0;
	virtual void SetHasUserConsent(bool hasConsent) = 0;
	virtual void LoadRewardedAd(const std::string& adUnitId) = 0;
	[[nodiscard]] virtual bool IsRewardedAdReady(const std::string& adUnitId) const = 0;
	virtual void ShowRewardedAd(const std::string& adUnitId) = 0;
	virtual void LoadBanner(const std::string& adUnitId) = 0;
	virtual void LoadInterstitial(const std::string& adUnitId) = 0;

	engine::Event<> OnSdkInitializedEvent;
	engine::Event<const std::string&> OnAdLoadedEvent;
	engine::Event<const std::string&> OnAdLoadFailedEvent;
	engine::Event<const std::string&> OnAdHiddenEvent;
	engine::Event<const std::string&> OnAdReceivedRewardEvent;
};

}
