#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Task.h"

namespace engine {
class DiContainer;
}
namespace Kestrane::Infastructure {
class IPopupService;
}

namespace Kestrane::GameLogic {

class AnimalFacade;
class BoosterButton;
class IPuzzleZone;
class IUFOController;

/// Ties the bar's three buttons together: the armed saucer hides the other two, and step back stays
/// blocked after each use until an animal leaves the zone by an ordinary move (not the saucer's lift);
/// a press on it meanwhile shows the tip "Make next action".
class BoosterButtonsController final : public engine::Component {
public:
	static constexpr const char* NextActionTip = "Make next action";

	BoosterButtonsController(BoosterButton* returnBoosterButton, BoosterButton* openSpaceBoosterButton,
		BoosterButton* ufoBoosterButton);

	void Construct(IUFOController& uFOController, IPuzzleZone& puzzleZone, Infastructure::IPopupService& popupService);
	void InjectDependencies(engine::DiContainer& container) override;

protected:
	void OnEnable() override;
	void OnDisable() override;

private:
	void Subscribe(bool subscribe);
	void OnAnimalRemovedHandler(AnimalFacade& animal);
	void OnReturnDisableClicked();
	void OnReturnBoosterUsed();
	void OnUfoBoosterUsed();
	void OnUfoBoosterCanceled();
	void OnAnimalChosenHandler();
	void ShowOtherButtons(bool show);
	engine::Task<void> ShowNextActionTip();

	engine::Ref<BoosterButton> returnBoosterButton;
	engine::Ref<BoosterButton> openSpaceBoosterButton;
	engine::Ref<BoosterButton> ufoBoosterButton;
	IUFOController* _uFOController = nullptr;
	IPuzzleZone* _puzzleZone = nullptr;
	Infastructure::IPopupService* _popupService = nullptr;
	bool _subscribed = false;
};

}
