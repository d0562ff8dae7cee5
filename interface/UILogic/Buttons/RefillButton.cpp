#include "interface/UILogic/Buttons/RefillButton.h"

#include "framework/Data/EconomyConfig.h"
#include "framework/Heart/IHearthService.h"
#include "framework/Infrastracture/Services/Saving/ISaveLoadService.h"
#include "framework/Popup/Popup.h"
#include "framework/SDK/Ads/IRewardService.h"

#include "engine/DiContainer.h"
#include "engine/ui/Button.h"

namespace Kestrane::GameLogic {

RefillButton::RefillButton(bool ads, Infastructure::Popup* popup) : isAds(ads), popUp(popup) {}

void RefillButton::Constrcut(EconomyConfig& economyConfig, Infastructure::IHearthService& hearthService,
	Infastructure::IRewardService& rewardService, Infastructure::Services::ISaveLoadService& saveLoadService)
{
	_saveLoadService = &saveLoadService;
	_economyConfig = &economyConfig;
	_hearthService = &hearthService;
	_rewardService = &rewardService;
}

void RefillButton::InjectDependencies(engine::DiContainer& container)
{
	ButtonWraper::InjectDependencies(container);
	container.Invoke(this, &RefillButton::Constrcut);
}

void RefillButton::Update()
{
	if (_rewardService == nullptr || _economyConfig == nullptr)
		return;
	if (engine::Button* button = _button.Get())
		button->SetInteractable(isAds ? _rewardService->CanShowReward()
									  : _rewardService->HasEnoughMoneyForReward(_economyConfig->RefillCost));
}

void RefillButton::OnClickHandler()
{
	if (_rewardService == nullptr || _economyConfig == nullptr || _hearthService == nullptr)
		return;
	if (isAds) {
		// The reward arrives after the advertisement, when this button may be gone; the heart service
		// is project-wide and the popup and the save service are held weakly.
		Infastructure::IHearthService* hearthService = _hearthService;
		engine::Ref<Infastructure::Popup> popup = popUp;
		engine::Ref<Infastructure::Services::ISaveLoadService> saveLoadService = _saveLoadService;
		_rewardService->GetRewardAds(
			[hearthService, popup, saveLoadService] {
				hearthService->TryAddHearth();
				// A heart the player paid for is stored at once, so quitting or a crash cannot take it back.
				if (Infastructure::Services::ISaveLoadService* saving = saveLoadService.Get())
					saving->Save();
				if (Infastructure::Popup* shown = popup.Get())
					shown->Close();
			},
			Infastructure::Placement::heart);
		return;
	}
	if (_rewardService->GetReward(_economyConfig->RefillCost))
		Refill();
}

void RefillButton::Refill()
{
	_hearthService->TryAddHearth();
	// The coins are spent: store the pair now, so quitting or a crash cannot take the heart back.
	if (Infastructure::Services::ISaveLoadService* saving = _saveLoadService.Get())
		saving->Save();
	if (Infastructure::Popup* popup = popUp.Get())
		popup->Close();
}

}
