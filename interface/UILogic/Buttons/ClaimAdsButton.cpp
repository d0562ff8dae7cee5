/*
 * Pays the advertisement coins multiplied by the roulette's current multiplier. Start reads the
 * base amount, and Update refreshes the label and the button's availability every frame. A press
 * requests an advertisement with a reward callback and, if it is showing, also listens for its
 * close; both routes end in Settle, which raises OnAdvertisementOver once for that press.
 */
#include "interface/UILogic/Buttons/ClaimAdsButton.h"

#include "interface/UILogic/Popup/RouletteManager.h"
#include "framework/Data/EconomyConfig.h"
#include "framework/Economy/ICurrency.h"
#include "framework/Infrastracture/Services/Saving/ISaveLoadService.h"
#include "framework/SDK/Ads/IRewardService.h"

#include "engine/DiContainer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <cmath>
#include <string>

namespace Kestrane::GameLogic {

ClaimAdsButton::ClaimAdsButton(engine::Text* countLabel, RouletteManager* roulette)
	: count(countLabel), _rouletteManager(roulette)
{
}

void ClaimAdsButton::Inject(Infastructure::IRewardService& rewardService, Infastructure::ICoinCurrency& coinCurrency,
	EconomyConfig& economyConfig)
{
	_rewardService = &rewardService;
	_coinCurrency = &coinCurrency;
	_economyConfig = &economyConfig;
}

void ClaimAdsButton::InjectDependencies(engine::DiContainer& container)
{
	ButtonWraper::InjectDependencies(container);
	container.Invoke(this, &ClaimAdsButton::Inject);
	// Resolved apart from Inject because the save service is optional here: without it the coins
	// are still paid but no save is requested.
	_saveLoadService = container.TryResolve<Infastructure::Services::ISaveLoadService>();
}

int ClaimAdsButton::GetCountWithMyltiplayer() const
{
	const RouletteManager* roulette = _rouletteManager.Get();
	const float multiplier = roulette != nullptr ? roulette->GetMultiplier() : 1.0F;
	// Rounded down to whole coins: a multiplier of 2.5 on 25 coins gives 62.5 and pays 62. With no
	// roulette the multiplier is 1, so the base amount is paid.
	return static_cast<int>(std::floor(multiplier * static_cast<float>(_coinCount)));
}

void ClaimAdsButton::Start()
{
	if (_economyConfig != nullptr)
		_coinCount = _economyConfig->MoneyForWinAds;
}

void ClaimAdsButton::Update()
{
	if (engine::Text* label = count.Get())
		label->SetText(std::to_string(GetCountWithMyltiplayer()));
	if (engine::Button* button = _button.Get(); button != nullptr && _rewardService != nullptr)
		button->SetInteractable(_rewardService->CanShowReward());
}

void ClaimAdsButton::OnClickHandler()
{
	if (_rewardService == nullptr || _coinCurrency == nullptr)
		return;
	// The reward arrives after the advertisement, when the popup may be gone: everything it touches is
	// project-wide or held weakly, and without the popup it pays the amount shown at the press.
	const engine::Ref<ClaimAdsButton> self(this);
	const engine::Ref<RouletteManager> roulette = _rouletteManager;
	const engine::Ref<Infastructure::Services::ISaveLoadService> saveLoadService = _saveLoadService;
	Infastructure::ICoinCurrency* coins = _coinCurrency;
	const int shownAtPress = GetCountWithMyltiplayer();
	// Created anew for each press and shared by the reward and close callbacks, so whichever comes
	// second finds it already set.
	const auto settled = std::make_shared<bool>(false);
	const bool showing = _rewardService->GetRewardAds(
		[self, roulette, saveLoadService, coins, shownAtPress, settled] {
			ClaimAdsButton* button = self.Get();
			coins->Add(button != nullptr ? button->GetCountWithMyltiplayer() : shownAtPress);
			if (RouletteManager* shown = roulette.Get())
				shown->Stop();
			// Saved after the coins are added, so that the stored progress includes them.
			if (Infastructure::Services::ISaveLoadService* save = saveLoadService.Get())
				save->Save();
			if (button != nullptr)
				button->Settle(settled);
		},
		Infastructure::Placement::multiplication);
	// No advertisement was started, so there is no close to wait for and OnAdvertisementOver is
	// not raised here.
	if (!showing)
		return;
	_closed = _rewardService->OnRewardedAdClosed().Connect([self, settled] {
		if (ClaimAdsButton* button = self.Get())
			button->Settle(settled);
	});
}

void ClaimAdsButton::Settle(const std::shared_ptr<bool>& settled)
{
	// After a granted reward the close event still arrives; the flag set by the first call makes
	// that second one do nothing.
	if (*settled)
		return;
	*settled = true;
	OnAdvertisementOver.Raise();
}

}
