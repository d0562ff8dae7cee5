/*
 * Keeps the three booster buttons in step with the puzzle zone and the saucer. Using step back
 * blocks it until an animal leaves the zone, and using the saucer hides the other two buttons
 * until an animal is chosen or the use is cancelled. All of this runs from events joined in
 * OnEnable and left in OnDisable, so Construct has to come before OnEnable.
 */
#include "interface/UILogic/Boosters/BoosterButtonsController.h"

#include "interface/UILogic/Boosters/BoosterButton.h"
#include "framework/Popup/IPopupService.h"
#include "framework/Popup/InfoPopup.h"
#include "gameplay/IPuzzleZone.h"
#include "gameplay/UFO/IUFOController.h"

#include "engine/DiContainer.h"
#include "engine/GameObject.h"

namespace Kestrane::GameLogic {

BoosterButtonsController::BoosterButtonsController(
	BoosterButton* returnBoosterButton, BoosterButton* openSpaceBoosterButton, BoosterButton* ufoBoosterButton)
	: returnBoosterButton(returnBoosterButton), openSpaceBoosterButton(openSpaceBoosterButton),
	  ufoBoosterButton(ufoBoosterButton)
{
}

void BoosterButtonsController::Construct(
	IUFOController& uFOController, IPuzzleZone& puzzleZone, Infastructure::IPopupService& popupService)
{
	_uFOController = &uFOController;
	_puzzleZone = &puzzleZone;
	_popupService = &popupService;
}

void BoosterButtonsController::InjectDependencies(engine::DiContainer& container)
{
	container.Invoke(this, &BoosterButtonsController::Construct);
}

void BoosterButtonsController::OnEnable() { Subscribe(true); }

void BoosterButtonsController::OnDisable() { Subscribe(false); }

void BoosterButtonsController::Subscribe(bool subscribe)
{
	// A repeated call changes nothing, so handlers are not doubled. Without the injected services
	// the flag stays unset, and a later enable can still subscribe.
	if (_subscribed == subscribe || _puzzleZone == nullptr || _uFOController == nullptr)
		return;
	_subscribed = subscribe;
	// One list serves both directions, so what is added on enable is also what is removed on
	// disable.
	auto toggle = [subscribe](auto& event, auto* owner, auto method) {
		if (subscribe)
			event.Add(owner, method);
		else
			event.Remove(owner, method);
	};
	toggle(_puzzleZone->OnAnimalRemoved(), this, &BoosterButtonsController::OnAnimalRemovedHandler);
	if (BoosterButton* button = returnBoosterButton.Get()) {
		toggle(button->OnDisableClicked, this, &BoosterButtonsController::OnReturnDisableClicked);
		toggle(button->OnBoosterUsed, this, &BoosterButtonsController::OnReturnBoosterUsed);
	}
	if (BoosterButton* button = ufoBoosterButton.Get()) {
		toggle(button->OnBoosterUsed, this, &BoosterButtonsController::OnUfoBoosterUsed);
		toggle(button->OnBoosterCanceled, this, &BoosterButtonsController::OnUfoBoosterCanceled);
	}
	toggle(_uFOController->OnAnimalChosen(), this, &BoosterButtonsController::OnAnimalChosenHandler);
}

void BoosterButtonsController::OnReturnBoosterUsed()
{
	// The button has already derived its view when it raises the event, and the block replaces it:
	// stock 2 falls to 1, gives CanUse, then TempBlock.
	if (BoosterButton* button = returnBoosterButton.Get())
		button->SetState(BoosterButtonState::TempBlock);
}

void BoosterButtonsController::OnAnimalRemovedHandler(AnimalFacade& animal)
{
	// The saucer's lift takes the animal out of the zone while the saucer already names it: that is no
	// move of the player's, so step back stays blocked.
	if (&animal == _uFOController->PickedAnimal())
		return;
	// The view is worked out anew, not restored: with stock 1 the button is usable again, with 0
	// it offers a purchase.
	if (BoosterButton* button = returnBoosterButton.Get())
		button->UpdateState();
}

void BoosterButtonsController::OnReturnDisableClicked() { (void)ShowNextActionTip(); }

engine::Task<void> BoosterButtonsController::ShowNextActionTip()
{
	engine::Ref<Infastructure::InfoPopup> popup = co_await _popupService->ShowPopupAsync<Infastructure::InfoPopup>(
		Infastructure::POPUP::PopupInfo, Infastructure::PopupShow::SHOW_OVER, {});
	if (Infastructure::InfoPopup* shown = popup.Get())
		shown->ShowInfo(Infastructure::InfoPopupState::Tip, NextActionTip);
}

void BoosterButtonsController::OnUfoBoosterUsed()
{
	if (BoosterButton* button = ufoBoosterButton.Get())
		button->SetState(BoosterButtonState::BoosterActive);
	ShowOtherButtons(false);
}

// The saucer button needs no call here, because CancleBooster returns the booster and updates the
// view before raising the event.
void BoosterButtonsController::OnUfoBoosterCanceled() { ShowOtherButtons(true); }

void BoosterButtonsController::OnAnimalChosenHandler()
{
	ShowOtherButtons(true);
	// The booster was paid for at use, so the stock stays as it is and only the active view ends.
	if (BoosterButton* button = ufoBoosterButton.Get())
		button->UpdateState();
}

// Switches the objects and not the buttons' states, so a blocked step back is still blocked when
// it returns.
void BoosterButtonsController::ShowOtherButtons(bool show)
{
	if (BoosterButton* button = returnBoosterButton.Get())
		button->gameObject().SetActive(show);
	if (BoosterButton* button = openSpaceBoosterButton.Get())
		button->gameObject().SetActive(show);
}

}
