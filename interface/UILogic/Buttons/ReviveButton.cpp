/*
 * Sells a revive along two paths that meet in ReviveGame: a callback after an advertisement, or an
 * immediate coin payment. Injection supplies the economy and reward services, and Init must follow
 * with the revive service, because presses are ignored until it is set. Update keeps the button
 * interactable only while its own kind of payment is possible.
 */
#include "interface/UILogic/Buttons/ReviveButton.h"

#include "framework/Data/EconomyConfig.h"
#include "framework/Infrastracture/Services/Saving/ISaveLoadService.h"
#include "framework/Popup/Popup.h"
#include "framework/SDK/Ads/IRewardService.h"
#include "gameplay/IReviveService.h"

#include "engine/DiContainer.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <string>

namespace Kestrane::GameLogic {

ReviveButton::ReviveButton(bool isAds, Infastructure::Popup* owner, engine::Text* price)
	: popup(owner), ads(isAds), text(price)
{
}

void ReviveButton::Construct(EconomyConfig& economyConfig, Infastructure::IRewardService& rewardService)
{
	_economyConfig = &economyConfig;
	_rewardService = &rewardService;
}

void ReviveButton::InjectDependencies(engine::DiContainer& container)
{
	ButtonWraper::InjectDependencies(container);
	container.Invoke(this, &ReviveButton::Construct);
	_saveLoadService = container.TryResolve<Infastructure::Services::ISaveLoadService>();
}

void ReviveButton::Init(IReviveService& reviveService)
{
	_reviveService = &reviveService;
	// Needs the economy config, so Init called before injection leaves the price text as it was.
	// An advertisement button never writes a price.
	if (engine::Text* price = text.Get(); price != nullptr && !ads && _economyConfig != nullptr)
		price->SetText(std::to_string(_economyConfig->ReviveCost));
}

void ReviveButton::Awake()
{
	ButtonWraper::Awake();
	// A popup passed to the constructor wins; the search through the parents is only the fallback.
	if (!popup)
		popup = gameObject().TryGetComponentInParent<Infastructure::Popup>();
}

void ReviveButton::Update()
{
	engine::Button* button = _button.Get();
	if (button == nullptr || _rewardService == nullptr || _economyConfig == nullptr)
		return;
	button->SetInteractable(ads ? _rewardService->CanShowReward()
								: _rewardService->HasEnoughMoneyForReward(_economyConfig->ReviveCost));
}

void ReviveButton::OnClickHandler()
{
	if (_rewardService == nullptr || _economyConfig == nullptr || _reviveService == nullptr)
		return;
	if (ads) {
		// The reward arrives after the advertisement; the popup and this button may be gone by then,
		// and with them the level.
		const engine::Ref<ReviveButton> self(this);
		_rewardService->GetRewardAds(
			[self] {
				if (ReviveButton* button = self.Get())
					button->ReviveGame();
			},
			Infastructure::Placement::revive);
		return;
	}
	// A refused payment leaves the popup open and the game as it is.
	if (!_rewardService->GetReward(_economyConfig->ReviveCost))
		return;
	ReviveGame();
	// The coins are spent: stored at once, so a crash never takes the paid revive back.
	if (Infastructure::Services::ISaveLoadService* saveLoadService = _saveLoadService.Get())
		saveLoadService->Save();
}

void ReviveButton::ReviveGame()
{
	// Public and also reached from the advertisement callback, so it makes its own check.
	if (_reviveService == nullptr)
		return;
	_reviveService->ReviveGame();
	// Raised before the popup is told to close, so listeners hear of the revive first.
	OnRevived.Raise();
	if (Infastructure::Popup* owner = popup.Get())
		owner->Close();
}

}
