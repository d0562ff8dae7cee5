#pragma once
#include "framework/Popup/ButtonWraper.h"

#include "engine/Event.h"
#include "engine/Ref.h"

namespace engine {
class Text;
}
namespace Kestrane {
class EconomyConfig;
}
namespace Kestrane::Infastructure {
class IRewardService;
class Popup;
namespace Services {
class ISaveLoadService;
}
}

namespace Kestrane::GameLogic {

class IReviveService;

/// One revive offer: for a rewarded advertisement (ads) or for ReviveCost coins, which needs strictly
/// more coins than the cost. A revive opens two places, plays on and closes the popup (the one given,
/// else the popup above the button).
class ReviveButton final : public Infastructure::ButtonWraper {
public:
	ReviveButton() = default;
	ReviveButton(bool ads, Infastructure::Popup* popup, engine::Text* price);

	void Construct(EconomyConfig& economyConfig, Infastructure::IRewardService& rewardService);
	void InjectDependencies(engine::DiContainer& container) override;
	void Init(IReviveService& reviveService);
	void ReviveGame();

	[[nodiscard]] bool IsAds() const { return ads; }

	engine::Event<> OnRevived;

protected:
	void Awake() override;
	void Update() override;
	void OnClickHandler() override;

private:
	engine::Ref<Infastructure::Popup> popup;
	bool ads = false;
	engine::Ref<engine::Text> text;
	EconomyConfig* _economyConfig = nullptr;
	Infastructure::IRewardService* _rewardService = nullptr;
	IReviveService* _reviveService = nullptr;
	engine::Ref<Infastructure::Services::ISaveLoadService> _saveLoadService;
};

}
