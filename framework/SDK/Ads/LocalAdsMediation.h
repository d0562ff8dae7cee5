#pragma once
#include "engine/DiContainer.h"
#include "engine/Ref.h"
#include "framework/SDK/Ads/AdsMediation.h"
#include "framework/SDK/AdsSettings.h"

#include <string>

namespace engine {
class Runtime;
}

namespace Kestrane::Infastructure {

class LocalAdOverlay;

/// The advertisement SDK of this game build: a local overlay instead of a network. A load is ready after
/// `loadSeconds`; a shown advertisement counts down `adSeconds` on a full-screen overlay and then grants
/// its reward and closes; its close button closes it early without a reward. Every event is raised from
/// Tick, on a frame after the call that caused it. Ticked by its DI scope.
class LocalAdsMediation final : public AdsMediation, public engine::ITickable {
public:
	LocalAdsMediation(engine::Runtime& runtime, LocalAdOptions options);
	~LocalAdsMediation() override;

	void InitializeSdk() override;
	void SetHasUserConsent(bool hasConsent) override { _hasConsent = hasConsent; }
	void LoadRewardedAd(const std::string& adUnitId) override;
	[[nodiscard]] bool IsRewardedAdReady(const std::string& adUnitId) const override;
	void ShowRewardedAd(const std::string& adUnitId) override;
	void LoadBanner(const std::string& adUnitId) override;
	void LoadInterstitial(const std::string& adUnitId) override;
	void Tick() override;

	void SetOptions(LocalAdOptions options) { _options = options; }
	[[nodiscard]] const LocalAdOptions& options() const { return _options; }
	/// The overlay while an advertisement shows, or null.
	[[nodiscard]] LocalAdOverlay* overlay() const;
	[[nodiscard]] bool isShowing() const { return _state == State::Showing; }
	[[nodiscard]] bool hasUserConsent() const { return _hasConsent; }
	[[nodiscard]] int loadRequests() const { return _loadRequests; }

private:
	enum class State { Idle, Loading, Ready, Showing };

	void TickLoad(float seconds);
	void TickShow(float seconds);
	void Finish(bool granted);

	engine::Runtime& _runtime;
	LocalAdOptions _options;
	State _state = State::Idle;
	std::string _unitId;
	float _secondsLeft = 0.0F;
	int _failuresLeft = 0;
	int _loadRequests = 0;
	bool _initPending = false;
	bool _closeRequested = false;
	bool _hasConsent = false;
	engine::Ref<LocalAdOverlay> _overlay;
	engine::HandlerKey _closeListener;
};

}
