#pragma once
#include "framework/Popup/ButtonWraper.h"

#include "engine/Ref.h"

namespace Kestrane {
class EconomyConfig;
}
namespace Kestrane::Infastructure {
class IHearthService;
class IRewardService;
class Popup;
}
namespace Kestrane::Infastructure::Services {
class ISaveLoadService;
}

namespace Kestrane::GameLogic {

/// One heart for a rewarded advertisement (isAds) or for RefillCost coins; after the payment the
/// heart is added (none at the maximum), the progress is saved and the popup closes.
class RefillButton final : public Infastructure::ButtonWraper {
public:
	RefillButton() = default;
	RefillButton(bool ads, Infastructure::Popup* popup);

	void Constrcut(EconomyConfig& economyConfig, Infastructure::IHearthService& hearthService,
		Infastructure::IRewardService& rewardService, Infastructure::Services::ISaveLoadService& saveLoadService);
	void InjectDependencies(engine::DiContainer& container) override;

	[[nodiscard]] bool IsAds() const { return isAds; }

protected:
	void Update() override;
	void OnClickHandler() override;

private:
	void Refill();

	bool isAds = false;
	engine::Ref<Infastructure::Popup> popUp;
	EconomyConfig* _economyConfig = nullptr;
	Infastructure::IHearthService* _hearthService = nullptr;
	Infastructure::IRewardService* _rewardService = nullptr;
	engine::Ref<Infastructure::Services::ISaveLoadService> _saveLoadService;
};

}
