/*
 * Declares a button that pays a fixed amount: injection supplies the coins and the config, Start
 * reads the amount, and a press pays it, stops the roulette and saves.
 */
#pragma once
#include "framework/Popup/ButtonWraper.h"

#include "engine/Ref.h"

namespace engine {
class Text;
}
namespace Kestrane {
class EconomyConfig;
}
namespace Kestrane::Infastructure {
class ICoinCurrency;
namespace Services {
class ISaveLoadService;
}
}

namespace Kestrane::GameLogic {

class RouletteManager;

/// The win popup's plain claim: pays the configured win coins once and stops the roulette.
class ClaimButton final : public Infastructure::ButtonWraper {
public:
	ClaimButton() = default;
	ClaimButton(engine::Text* countLabel, RouletteManager* roulette);

	void Inject(Infastructure::ICoinCurrency& coin, EconomyConfig& economyConfig);
	void InjectDependencies(engine::DiContainer& container) override;

protected:
	void Start() override;
	void OnClickHandler() override;

private:
	engine::Ref<engine::Text> count;
	engine::Ref<RouletteManager> rouletteManager;
	// Zero until Start copies MoneyForWin from the config.
	int _coinCount = 0;
	// Set before the coins are added and not reset, so later presses pay nothing.
	bool _claimed = false;
	Infastructure::ICoinCurrency* _coin = nullptr;
	EconomyConfig* _economyConfig = nullptr;
	engine::Ref<Infastructure::Services::ISaveLoadService> _saveLoadService;
};

}
