#include "interface/UILogic/Buttons/ClaimButton.h"

#include "interface/UILogic/Popup/RouletteManager.h"
#include "framework/Data/EconomyConfig.h"
#include "framework/Economy/ICurrency.h"
#include "framework/Infrastracture/Services/Saving/ISaveLoadService.h"

#include "engine/DiContainer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <string>

namespace Kestrane::GameLogic {

ClaimButton::ClaimButton(engine::Text* countLabel, RouletteManager* roulette) : count(countLabel), rouletteManager(roulette)
{
}

void ClaimButton::Inject(Infastructure::ICoinCurrency& coin, EconomyConfig& economyConfig)
{
	_coin = &coin;
	_economyConfig = &economyConfig;
}

void ClaimButton::InjectDependencies(engine::DiContainer& container)
{
	ButtonWraper::InjectDependencies(container);
	container.Invoke(this, &ClaimButton::Inject);
	_saveLoadService = container.TryResolve<Infastructure::Services::ISaveLoadService>();
}

void ClaimButton::Start()
{
	if (_economyConfig != nullptr)
		_coinCount = _economyConfig->MoneyForWin;
	if (engine::Text* label = count.Get())
		label->SetText(std::to_string(_coinCount));
}

void ClaimButton::OnClickHandler()
{
	// Pressable once: the button turns non-interactable, and a press that still arrives pays nothing.
	if (_coin == nullptr || _claimed)
		return;
	_claimed = true;
	_coin->Add(_coinCount);
	if (RouletteManager* roulette = rouletteManager.Get())
		roulette->Stop();
	if (engine::Button* button = _button.Get())
		button->SetInteractable(false);
	// The claimed coins are stored at once, so a crash before the lobby never takes them back.
	if (Infastructure::Services::ISaveLoadService* saveLoadService = _saveLoadService.Get())
		saveLoadService->Save();
}

}
