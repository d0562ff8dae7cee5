#pragma once
#include "framework/Popup/ButtonWraper.h"
#include "framework/SDK/Ads/Placement.h"

#include "engine/Event.h"
#include "engine/Ref.h"

namespace engine {
class Text;
}
namespace Kestrane {
class BoosterData;
}
namespace Kestrane::Infastructure {
class IRewardService;
class Popup;
}

namespace Kestrane::GameLogic {

/// One offer of the booster purchase popup: getPerReward boosters for a rewarded advertisement (isAds),
/// or getPerCoin boosters for priceCoin coins. A granted purchase raises OnBought and closes the popup.
class BuyBoosterButton final : public Infastructure::ButtonWraper {
public:
	struct Parts {
		Infastructure::Popup* popup = nullptr;
		engine::Text* price = nullptr;
		engine::Text* count = nullptr;
		bool isAds = false;
	};

	BuyBoosterButton() = default;
	explicit BuyBoosterButton(Parts parts);

	void Constrcut(Infastructure::IRewardService& rewardService);
	void InjectDependencies(engine::DiContainer& container) override;

	/// Shows the record's offer; the coin offer's interactable state is decided here, once.
	void SetBooster(const BoosterData& boosterData, int index);
	[[nodiscard]] static Infastructure::Placement GetBoosterPlacement(int index);
	[[nodiscard]] bool IsAds() const { return _isAds; }

	engine::Event<int> OnBought;

protected:
	void Update() override;
	void OnClickHandler() override;

private:
	engine::Ref<Infastructure::Popup> _popup;
	engine::Ref<engine::Text> _price;
	engine::Ref<engine::Text> _count;
	bool _isAds = false;
	Infastructure::IRewardService* _rewardService = nullptr;
	int _index = -1;
	bool _hasBooster = false;
	int _priceCoin = 0;
	int _getPerCoin = 0;
	int _getPerReward = 0;
};

}
