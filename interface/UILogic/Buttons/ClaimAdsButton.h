#pragma once
#include "framework/Popup/ButtonWraper.h"

#include "engine/Event.h"
#include "engine/Ref.h"

#include <memory>

namespace engine {
class Text;
}
namespace Kestrane {
class EconomyConfig;
}
namespace Kestrane::Infastructure {
class ICoinCurrency;
class IRewardService;
namespace Services {
class ISaveLoadService;
}
}

namespace Kestrane::GameLogic {

class RouletteManager;

/// The win popup's advertisement claim: the advertisement coins times the multiplier under the arrow,
/// paid when the advertisement grants its reward.
class ClaimAdsButton final : public Infastructure::ButtonWraper {
public:
	ClaimAdsButton() = default;
	ClaimAdsButton(engine::Text* countLabel, RouletteManager* roulette);

	void Inject(Infastructure::IRewardService& rewardService, Infastructure::ICoinCurrency& coinCurrency,
		EconomyConfig& economyConfig);
	void InjectDependencies(engine::DiContainer& container) override;

	/// floor(multiplier x advertisement coins).
	[[nodiscard]] int GetCountWithMyltiplayer() const;

	/// Raised once per press when its advertisement is over: at the reward, or at the close without one.
	engine::Event<> OnAdvertisementOver;

protected:
	void Start() override;
	void Update() override;
	void OnClickHandler() override;

private:
	void Settle(const std::shared_ptr<bool>& settled);

	engine::Ref<engine::Text> count;
	engine::Ref<RouletteManager> _rouletteManager;
	int _coinCount = 0;
	Infastructure::IRewardService* _rewardService = nullptr;
	Infastructure::ICoinCurrency* _coinCurrency = nullptr;
	EconomyConfig* _economyConfig = nullptr;
	engine::Ref<Infastructure::Services::ISaveLoadService> _saveLoadService;
	engine::Connection _closed;
};

}
