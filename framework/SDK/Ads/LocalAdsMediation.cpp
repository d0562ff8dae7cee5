/*
 * Simulates a rewarded-advertisement SDK with a four-state machine: Idle, Loading, Ready, Showing,
 * then back to Idle. The public calls only record a request or change the state; Tick advances the
 * timer and raises the events. Loading and showing share one timer, `_secondsLeft`, because they
 * cannot overlap.
 */
#include "framework/SDK/Ads/LocalAdsMediation.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "framework/SDK/Ads/LocalAdOverlay.h"

namespace Kestrane::Infastructure {

// The number of loads to fail is copied once here; a later SetOptions does not change it.
LocalAdsMediation::LocalAdsMediation(engine::Runtime& runtime, LocalAdOptions options)
	: _runtime(runtime), _options(options), _failuresLeft(options.failingLoads)
{
}

// The overlay can outlive this object, and its listener captures `this`, so the listener has to go
// first.
LocalAdsMediation::~LocalAdsMediation()
{
	if (LocalAdOverlay* overlay = _overlay.Get())
		overlay->OnCloseClicked.Remove(_closeListener);
}

void LocalAdsMediation::InitializeSdk()
{
	_initPending = true;
}

void LocalAdsMediation::LoadRewardedAd(const std::string& adUnitId)
{
	++_loadRequests;
	// A load asked for while one runs, is ready or shows changes nothing, as with a network SDK.
	if (_state != State::Idle)
		return;
	_unitId = adUnitId;
	_state = State::Loading;
	_secondsLeft = _options.loadSeconds;
}

// An advertisement is ready only for the unit it was loaded with; another id gets false even in
// Ready.
bool LocalAdsMediation::IsRewardedAdReady(const std::string& adUnitId) const
{
	return _state == State::Ready && adUnitId == _unitId;
}

void LocalAdsMediation::ShowRewardedAd(const std::string& adUnitId)
{
	if (!IsRewardedAdReady(adUnitId)) {
		engine::Log::Warning("Advertisement: no rewarded advertisement is ready to show");
		return;
	}
	_state = State::Showing;
	_secondsLeft = _options.adSeconds;
	_closeRequested = false;
	LocalAdOverlay& overlay = LocalAdOverlay::Create(_runtime);
	overlay.SetSecondsLeft(_secondsLeft);
	_overlay = &overlay;
	// A click only sets a flag; the next TickShow acts on it, which keeps the events out of the
	// button's callback.
	_closeListener = overlay.OnCloseClicked.Add([this] { _closeRequested = true; });
}

void LocalAdsMediation::LoadBanner(const std::string& adUnitId)
{
	(void)adUnitId;
	engine::Log::Info("Advertisement: banners are not part of this build");
}

void LocalAdsMediation::LoadInterstitial(const std::string& adUnitId)
{
	(void)adUnitId;
	engine::Log::Info("Advertisement: interstitials are not part of this build");
}

void LocalAdsMediation::Tick()
{
	if (_initPending) {
		_initPending = false;
		OnSdkInitializedEvent.Raise();
	}
	const float seconds = _runtime.time().deltaTime();
	if (_state == State::Loading)
		TickLoad(seconds);
	else if (_state == State::Showing)
		TickShow(seconds);
}

void LocalAdsMediation::TickLoad(float seconds)
{
	_secondsLeft -= seconds;
	if (_secondsLeft > 0.0F)
		return;
	// With two failing loads configured, the first two end in Idle with a failure event and the
	// third becomes Ready.
	if (_failuresLeft > 0) {
		--_failuresLeft;
		_state = State::Idle;
		OnAdLoadFailedEvent.Raise(_unitId);
		return;
	}
	_state = State::Ready;
	OnAdLoadedEvent.Raise(_unitId);
}

void LocalAdsMediation::TickShow(float seconds)
{
	// Checked before the countdown, so a close wins over a reward due in the same frame. An
	// overlay destroyed from outside also ends the showing without a reward.
	if (_closeRequested || !_overlay) {
		Finish(false);
		return;
	}
	_secondsLeft -= seconds;
	if (LocalAdOverlay* overlay = _overlay.Get())
		overlay->SetSecondsLeft(_secondsLeft);
	if (_secondsLeft <= 0.0F)
		Finish(_options.grantReward);
}

void LocalAdsMediation::Finish(bool granted)
{
	if (LocalAdOverlay* overlay = _overlay.Get()) {
		overlay->OnCloseClicked.Remove(_closeListener);
		_runtime.Destroy(overlay->gameObject());
	}
	_overlay.Reset();
	// Idle is set before the events, so a listener can ask for the next load from inside its
	// handler.
	_state = State::Idle;
	// A copy, because such a load assigns `_unitId` while the events are still being delivered.
	// The reward goes out before the hidden event, so listeners can grant it before they treat the
	// advertisement as over.
	const std::string unit = _unitId;
	if (granted)
		OnAdReceivedRewardEvent.Raise(unit);
	OnAdHiddenEvent.Raise(unit);
}

LocalAdOverlay* LocalAdsMediation::overlay() const
{
	return _overlay.Get();
}

}
