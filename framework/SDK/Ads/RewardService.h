#pragma once
#include "engine/DiContainer.h"
#include "framework/Infrastracture/Services/Saving/ISaveReader.h"
#include "framework/SDK/Ads/AdUnits.h"
#include "framework/SDK/Ads/IRewardService.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {
class Runtime;
}
namespace Kestrane::Analytics {
class WyntoroAnalytics;
}
namespace Kestrane::Infastructure::Services {
class ISaveLoadService;
}

namespace Kestrane::Infastructure {

class AdsMediation;
class ICoinCurrency;

/// Rewarded advertisements through the mediation SDK and coin prices through the coin wallet. Keeps an
/// advertisement loading or ready at all times, reports the advertisement events and counts the rewards
/// watched. Bound by all its interfaces (IRewardService, IInitializable); saves its count.
class RewardService final : public IRewardService,
							public engine::IInitializable,
							public Services::ISaveReaderWriter {
public:
	/// Runs `action` after `seconds` of game time.
	using DelayedCall = std::function<void(float seconds, std::function<void()> action)>;

	static constexpr float FirstRetrySeconds = 1.0F;
	static constexpr float MaxRetrySeconds = 60.0F;

	RewardService();
	~RewardService() override;

	void Constrcut(ICoinCurrency& coinCurrency, Analytics::WyntoroAnalytics& analytics,
		Services::ISaveLoadService& saveLoadService);
	/// Constrcut, plus the mediation SDK, the unit ids and the runtime (for retry delays) when bound.
	void InjectDependencies(engine::DiContainer& container);
	void SetMediation(AdsMediation* mediation, AdUnits units);
	void SetDelayedCall(DelayedCall delayedCall) { _delayedCall = std::move(delayedCall); }

	bool CanShowReward() override;
	bool GetReward(int price) override;
	bool GetRewardAds(std::function<void()> action, Placement placement) override;
	bool HasEnoughMoneyForReward(int price) override;
	[[nodiscard]] engine::Event<>& OnRewardedAdClosed() override { return _onRewardedAdClosed; }
	void Initialize() override;
	void WriteSaveData(Services::SaveData& saveData) override;
	void ReadSaveData(Services::SaveData& saveData) override;

	void LoadBanner();
	void LoadInter();

	[[nodiscard]] int shownRewardsCount() const { return _shownRewardsCount; }
	[[nodiscard]] Placement lastPlacement() const { return _lastPlacement; }
	/// The delay the next failed load waits before it retries.
	[[nodiscard]] float nextRetrySeconds() const { return _retrySeconds; }

private:
	void LoadRewardedAd();
	void OnSdkInitialized();
	void OnRewardedAdLoaded(const std::string& adUnitId);
	void OnRewardedAdLoadFailed(const std::string& adUnitId);
	void OnRewardedAdHidden(const std::string& adUnitId);
	void OnRewardedAdReceivedReward(const std::string& adUnitId);
	void Unsubscribe();

	AdUnits _units;
	AdsMediation* _mediation = nullptr;
	ICoinCurrency* _coinCurrency = nullptr;
	Analytics::WyntoroAnalytics* _analytics = nullptr;
	Services::ISaveLoadService* _saveLoadService = nullptr;
	std::function<void()> _actionForReward;
	Placement _lastPlacement = Placement::backstep;
	int _shownRewardsCount = 0;
	float _retrySeconds = FirstRetrySeconds;
	bool _retryPending = false;
	bool _subscribed = false;
	bool _showingRewarded = false;
	engine::Event<> _onRewardedAdClosed;
	DelayedCall _delayedCall;
	std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}
