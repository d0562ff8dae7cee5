/*
 * Connects game code that offers rewards to the mediation SDK, the coin wallet, analytics and the
 * save data. Initialize starts the first load and subscribes to the SDK's events; from then on the
 * handlers drive the cycle, asking for a new load after a reward, a hide or a failure.
 * GetRewardAds stores the caller's action, and the reward event runs it later. Injection must come
 * before Initialize, which does nothing but log when no mediation was set.
 */
#include "framework/SDK/Ads/RewardService.h"

#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Task.h"
#include "framework/Economy/ICurrency.h"
#include "framework/Infrastracture/Services/Saving/ISaveLoadService.h"
#include "framework/Infrastracture/Services/Saving/SaveData.h"
#include "framework/SDK/Ads/AdsMediation.h"
#include "framework/SDK/Analytics/WyntoroAnalytics.h"

#include <algorithm>

namespace Kestrane::Infastructure {

namespace {

// `action` is taken by value so that it lives in the coroutine's frame during the wait; `runtime`
// is a reference and must outlive the delay.
engine::Task<void> CallAfter(engine::Runtime& runtime, float seconds, std::function<void()> action)
{
	co_await engine::Delay(runtime, seconds);
	action();
}

// Exact matches suffice because the count rises by one per reward, so each milestone is reported
// as it is reached; nothing is reported past 30.
bool IsMilestone(int count)
{
	return count == 5 || count == 10 || count == 20 || count == 30;
}

}

RewardService::RewardService() = default;

// Clears the shared flag for retries still waiting in a delayed call, then removes the event
// handlers bound to `this`.
RewardService::~RewardService()
{
	*_alive = false;
	Unsubscribe();
}

void RewardService::Constrcut(
	ICoinCurrency& coinCurrency, Analytics::WyntoroAnalytics& analytics, Services::ISaveLoadService& saveLoadService)
{
	_coinCurrency = &coinCurrency;
	_analytics = &analytics;
	_saveLoadService = &saveLoadService;
	// Registering lets the save service reach ReadSaveData and WriteSaveData, which carry the
	// reward count.
	saveLoadService.Register(static_cast<Services::ISaveReaderWriter*>(this));
}

void RewardService::InjectDependencies(engine::DiContainer& container)
{
	container.Invoke(this, &RewardService::Constrcut);
	// The SDK, the unit ids and the runtime are optional bindings; without the SDK, CanShowReward
	// stays false while the coin methods still work.
	if (auto* mediation = container.TryResolve<AdsMediation>()) {
		const AdUnits* units = container.TryResolve<AdUnits>();
		SetMediation(mediation, units != nullptr ? *units : AdUnits{});
	}
	if (auto* runtime = container.TryResolve<engine::Runtime>())
		SetDelayedCall([runtime](float seconds, std::function<void()> action) {
			CallAfter(*runtime, seconds, std::move(action)).Forget();
		});
}

// Detaches from the old SDK while its pointer is still held. The new one gets no handlers until
// Initialize runs.
void RewardService::SetMediation(AdsMediation* mediation, AdUnits units)
{
	Unsubscribe();
	_mediation = mediation;
	_units = std::move(units);
}

void RewardService::Initialize()
{
	if (_mediation == nullptr) {
		engine::Log::Warning("Rewarded advertisements are off: no advertisement SDK is set up");
		return;
	}
	_mediation->InitializeSdk();
	// Asking for the load before subscribing loses nothing, since the SDK does not raise events
	// inside the call that caused them.
	LoadRewardedAd();
	_mediation->OnSdkInitializedEvent.Add(this, &RewardService::OnSdkInitialized);
	_mediation->OnAdReceivedRewardEvent.Add(this, &RewardService::OnRewardedAdReceivedReward);
	_mediation->OnAdHiddenEvent.Add(this, &RewardService::OnRewardedAdHidden);
	_mediation->OnAdLoadFailedEvent.Add(this, &RewardService::OnRewardedAdLoadFailed);
	_mediation->OnAdLoadedEvent.Add(this, &RewardService::OnRewardedAdLoaded);
	_subscribed = true;
}

void RewardService::Unsubscribe()
{
	if (_mediation == nullptr || !_subscribed)
		return;
	_mediation->OnSdkInitializedEvent.Remove(this, &RewardService::OnSdkInitialized);
	_mediation->OnAdReceivedRewardEvent.Remove(this, &RewardService::OnRewardedAdReceivedReward);
	_mediation->OnAdHiddenEvent.Remove(this, &RewardService::OnRewardedAdHidden);
	_mediation->OnAdLoadFailedEvent.Remove(this, &RewardService::OnRewardedAdLoadFailed);
	_mediation->OnAdLoadedEvent.Remove(this, &RewardService::OnRewardedAdLoaded);
	_subscribed = false;
}

bool RewardService::CanShowReward()
{
	return _mediation != nullptr && _mediation->IsRewardedAdReady(_units.RewardedUnitId);
}

bool RewardService::HasEnoughMoneyForReward(int price)
{
	// With a price of 100, a wallet of 100 is refused and one of 101 is accepted. Without a wallet
	// the answer is false, which also keeps GetReward from spending.
	return _coinCurrency != nullptr && _coinCurrency->Count() > price;
}

bool RewardService::GetReward(int price)
{
	const bool enough = HasEnoughMoneyForReward(price);
	if (enough)
		_coinCurrency->Spend(price);
	return enough;
}

// True means the advertisement was started, not that the reward was earned. On false, the action
// is dropped and a previously stored one is left alone.
bool RewardService::GetRewardAds(std::function<void()> action, Placement placement)
{
	if (!CanShowReward()) {
		engine::Log::Info("Reward is not ready!");
		return false;
	}
	// Stored before the show call so that the action is in place when the reward event arrives; it
	// replaces any action still held.
	_actionForReward = std::move(action);
	// The placement is known before the advertisement starts, so that its reward reports it.
	_lastPlacement = placement;
	_showingRewarded = true;
	_mediation->ShowRewardedAd(_units.RewardedUnitId);
	if (_analytics != nullptr)
		_analytics->AdRewardedShown(placement);
	return true;
}

void RewardService::LoadBanner()
{
	if (_mediation != nullptr)
		_mediation->LoadBanner(_units.BannerUnitId);
}

void RewardService::LoadInter()
{
	if (_mediation != nullptr)
		_mediation->LoadInterstitial(_units.InterstitialUnitId);
}

void RewardService::LoadRewardedAd()
{
	if (_mediation != nullptr)
		_mediation->LoadRewardedAd(_units.RewardedUnitId);
}

void RewardService::OnSdkInitialized()
{
	engine::Log::Info("Advertisement SDK initialised");
}

void RewardService::OnRewardedAdLoaded(const std::string& adUnitId)
{
	(void)adUnitId;
	// A successful load resets the waiting time, so the next failure starts again from the
	// shortest delay.
	_retrySeconds = FirstRetrySeconds;
	if (_analytics != nullptr)
		_analytics->AdRewardedLoaded();
}

void RewardService::OnRewardedAdLoadFailed(const std::string& adUnitId)
{
	(void)adUnitId;
	// A failing network must not turn into a hot loop of loads: each retry waits twice as long as the
	// one before, up to a minute, and only one retry is pending at a time.
	if (_retryPending)
		return;
	const float delay = _retrySeconds;
	// Successive failures wait 1, 2, 4, 8, 16, 32 and then 60 seconds, as 64 is cut to the
	// maximum.
	_retrySeconds = std::min(_retrySeconds * 2.0F, MaxRetrySeconds);
	if (!_delayedCall) {
		LoadRewardedAd();
		return;
	}
	_retryPending = true;
	// The callback holds its own share of the flag, so it can test it after this object is
	// destroyed, before touching any member.
	const std::shared_ptr<bool> alive = _alive;
	_delayedCall(delay, [this, alive] {
		if (!*alive)
			return;
		// Cleared before the load, so that a failure of this load can schedule the next retry.
		_retryPending = false;
		LoadRewardedAd();
	});
}

void RewardService::OnRewardedAdHidden(const std::string& adUnitId)
{
	(void)adUnitId;
	LoadRewardedAd();
	if (_showingRewarded) {
		// Cleared before the event: a listener may start another advertisement from its handler,
		// and clearing afterwards would erase that one's mark.
		_showingRewarded = false;
		_onRewardedAdClosed.Raise();
	}
}

void RewardService::OnRewardedAdReceivedReward(const std::string& adUnitId)
{
	(void)adUnitId;
	engine::Log::Info("Get Reward!");
	// The action belongs to the advertisement it was given with: it runs once, and a late or repeated
	// reward event finds nothing to run.
	std::function<void()> action = std::move(_actionForReward);
	// A moved-from std::function has an unspecified state, so it is emptied explicitly. This
	// happens before the action runs, so an action stored by a nested GetRewardAds call is kept.
	_actionForReward = nullptr;
	if (action)
		action();
	if (_analytics != nullptr)
		_analytics->AdRewardedCompleted(_lastPlacement);
	// Counts each reward event, even when no action was waiting or analytics is absent.
	++_shownRewardsCount;
	if (IsMilestone(_shownRewardsCount) && _analytics != nullptr)
		_analytics->RewardShown(_shownRewardsCount);
	LoadRewardedAd();
}

// Without saved analytics data the current count stays as it is.
void RewardService::ReadSaveData(Services::SaveData& saveData)
{
	if (saveData.AnalyticsData != nullptr)
		_shownRewardsCount = saveData.AnalyticsData->ShownRewardsCount;
}

void RewardService::WriteSaveData(Services::SaveData& saveData)
{
	// Creates the block only when it is missing, so other values already in it are preserved.
	if (saveData.AnalyticsData == nullptr)
		saveData.AnalyticsData = std::make_shared<Services::AnalyticsData>();
	saveData.AnalyticsData->ShownRewardsCount = _shownRewardsCount;
}

}
