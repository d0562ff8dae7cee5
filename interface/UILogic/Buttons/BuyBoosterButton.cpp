/*
 * Sells boosters through one of two paths chosen by _isAds: a rewarded advertisement or a coin
 * payment. SetBooster must come before a press, because it stores the amounts and the index that
 * OnClickHandler uses; until then presses are ignored. Both paths report the number of boosters
 * through OnBought and then close the popup, the advertisement path from a later callback.
 */
#include "interface/UILogic/Buttons/BuyBoosterButton.h"

#include "framework/Data/BoosterData.h"
#include "framework/Popup/Popup.h"
#include "framework/SDK/Ads/IRewardService.h"

#include "engine/DiContainer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <string>

namespace Kestrane::GameLogic {

BuyBoosterButton::BuyBoosterButton(Parts parts)
	: _popup(parts.popup), _price(parts.price), _count(parts.count), _isAds(parts.isAds)
{
}

void BuyBoosterButton::Constrcut(Infastructure::IRewardService& rewardService) { _rewardService = &rewardService; }

void BuyBoosterButton::InjectDependencies(engine::DiContainer& container)
{
	ButtonWraper::InjectDependencies(container);
	container.Invoke(this, &BuyBoosterButton::Constrcut);
}

void BuyBoosterButton::SetBooster(const BoosterData& boosterData, int index)
{
	_index = index;
	_hasBooster = true;
	_priceCoin = boosterData.priceCoin;
	_getPerCoin = boosterData.getPerCoin;
	_getPerReward = boosterData.getPerReward;
	if (_isAds) {
		if (engine::Text* count = _count.Get())
			count->SetText("+" + std::to_string(_getPerReward));
		// The advertisement offer has no price to show, and Update sets its interactable state.
		return;
	}
	if (engine::Text* count = _count.Get())
		count->SetText("+" + std::to_string(_getPerCoin));
	if (engine::Text* price = _price.Get())
		price->SetText(std::to_string(_priceCoin));
	// Without a reward service the coin offer stays disabled.
	if (engine::Button* button = _button.Get())
		button->SetInteractable(_rewardService != nullptr && _rewardService->HasEnoughMoneyForReward(_priceCoin));
}

Infastructure::Placement BuyBoosterButton::GetBoosterPlacement(int index) { return Infastructure::PlacementForBooster(index); }

void BuyBoosterButton::Update()
{
	// Advertisement availability can change while the popup is open, so it is polled each frame;
	// the coin offer keeps the state SetBooster gave it.
	if (!_isAds || _rewardService == nullptr)
		return;
	if (engine::Button* button = _button.Get())
		button->SetInteractable(_rewardService->CanShowReward());
}

void BuyBoosterButton::OnClickHandler()
{
	if (_rewardService == nullptr || !_hasBooster)
		return;
	if (_isAds) {
		// The reward arrives after the advertisement, when this offer and its popup may be gone.
		const engine::Ref<BuyBoosterButton> self(this);
		const engine::Ref<Infastructure::Popup> popup = _popup;
		// Copied at the press, so a later SetBooster cannot change what this advertisement pays.
		const int granted = _getPerReward;
		(void)_rewardService->GetRewardAds(
			[self, popup, granted] {
				if (BuyBoosterButton* offer = self.Get())
					offer->OnBought.Raise(granted);
				if (Infastructure::Popup* shown = popup.Get())
					shown->Close();
			},
			GetBoosterPlacement(_index));
		return;
	}
	// A refused payment raises nothing and leaves the popup open.
	if (!_rewardService->GetReward(_priceCoin))
		return;
	OnBought.Raise(_getPerCoin);
	if (Infastructure::Popup* popup = _popup.Get())
		popup->Close();
}

}
