/*
 * Turns presses, purchases and saved progress into one stock count and one view. Construct has to
 * run before Start, so that level and stock are known when UpdateState first derives the view. A
 * press goes to CancleBooster, the purchase popup or UseBooster, depending on state and stock.
 * Use, cancel and purchase each change the stock and then call UpdateState, which ends in
 * ApplyView.
 */
#include "interface/UILogic/Boosters/BoosterButton.h"

#include "interface/UILogic/Popup/BuyBoosterPopup.h"
#include "interface/UILogic/Popup/IPopupServiceLevelFacade.h"
#include "framework/Infrastracture/ILevelIndexChanger.h"
#include "framework/Infrastracture/Services/Saving/IPersistancePlayerDataService.h"
#include "framework/Infrastracture/Services/Saving/SaveData.h"
#include "framework/SDK/Vibration/IVibroService.h"
#include "gameplay/Boosters/Interfaces/IBooster.h"

#include "engine/DiContainer.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <cassert>
#include <string>

namespace Kestrane::GameLogic {

namespace {

void Show(engine::GameObject* object, bool show)
{
	if (object != nullptr)
		object->SetActive(show);
}

void Show(engine::Button* button, bool show)
{
	if (button != nullptr)
		button->gameObject().SetActive(show);
}

}

BoosterButton::BoosterButton(int boosterIndex, int levelToOpen, Parts parts)
	: _boosterIndex(boosterIndex), _levelToOpen(levelToOpen), _parts(parts), _button(parts.button),
	  _disableButton(parts.disableButton)
{
}

void BoosterButton::Construct(const std::vector<IBooster*>& boosters, Infastructure::ILevelIndexChanger& levelIndexChanger,
	Infastructure::Services::ISaveLoadService& saveLoadService, IPopupServiceLevelFacade& popupServiceLevelFacade,
	Infastructure::Services::IPersistancePlayerDataService& persistancePlayerDataService,
	Infastructure::IVibroService& vibroService)
{
	// An index outside the list leaves _booster null, and UseBooster then returns before spending
	// anything.
	if (_boosterIndex >= 0 && _boosterIndex < static_cast<int>(boosters.size()))
		_booster = boosters[static_cast<std::size_t>(_boosterIndex)];
	else
		engine::Log::Error("Booster button " + std::to_string(_boosterIndex) + " has no booster of its index");
	_levelIndexChanger = &levelIndexChanger;
	_popupServiceLevelFacade = &popupServiceLevelFacade;
	_persistancePlayerDataService = &persistancePlayerDataService;
	_vibroService = &vibroService;
	_registration.Register(saveLoadService, this);
	if (const auto& tree = persistancePlayerDataService.SaveData())
		ReadSaveData(*tree);
}

void BoosterButton::InjectDependencies(engine::DiContainer& container) { container.Invoke(this, &BoosterButton::Construct); }

void BoosterButton::ReadSaveData(Infastructure::Services::SaveData& saveData)
{
	// The level is taken even when the booster entry is missing; the stock then keeps its previous
	// value.
	_currentLevel = saveData.Level;
	const auto& entries = saveData.BoosterData;
	if (entries == nullptr || _boosterIndex < 0 || _boosterIndex >= static_cast<int>(entries->size())) {
		engine::Log::Error("The saved progress has no booster entry " + std::to_string(_boosterIndex));
		return;
	}
	_count = (*entries)[static_cast<std::size_t>(_boosterIndex)].Count;
}

void BoosterButton::WriteSaveData(Infastructure::Services::SaveData& saveData)
{
	auto& entries = saveData.BoosterData;
	// No entry is created here: without one at this index the stock is not written.
	if (entries == nullptr || _boosterIndex < 0 || _boosterIndex >= static_cast<int>(entries->size()))
		return;
	(*entries)[static_cast<std::size_t>(_boosterIndex)].Count = _count;
}

void BoosterButton::OnEnable()
{
	if (_listening)
		return;
	if (engine::Button* button = _button.Get())
		button->OnClick.Add(this, &BoosterButton::OnBoosterButtonClickHandler);
	if (engine::Button* button = _disableButton.Get())
		button->OnClick.Add(this, &BoosterButton::OnDisableButtonClickHandler);
	_listening = true;
}

void BoosterButton::OnDisable()
{
	if (!_listening)
		return;
	if (engine::Button* button = _button.Get())
		button->OnClick.Remove(this, &BoosterButton::OnBoosterButtonClickHandler);
	if (engine::Button* button = _disableButton.Get())
		button->OnClick.Remove(this, &BoosterButton::OnDisableButtonClickHandler);
	_listening = false;
}

void BoosterButton::Start()
{
	// The live level index, not the tree read at injection: a restart or a level change before the next
	// save already counts.
	const int level = _levelIndexChanger != nullptr ? _levelIndexChanger->Level() : _currentLevel;
	// Equality, not "at least": with _levelToOpen 4 the event comes at level 4 and no longer at
	// level 5.
	if (level == _levelToOpen)
		OnOpenedForPlayer.Raise(_boosterIndex);
	UpdateState();
}

void BoosterButton::OnDestroy()
{
	// The popup can outlive the button, so its handlers go first. The stock is then copied into
	// the live tree, which keeps uses and purchases made since the last save.
	ForgetBuyPopup();
	if (_persistancePlayerDataService != nullptr)
		if (const auto& tree = _persistancePlayerDataService->SaveData())
			WriteSaveData(*tree);
	_registration.Release();
}

// Level comes before stock. With _levelToOpen 4 and stock 2, level 3 gives Disabled and level 4
// gives CanUse; stock 0 at level 4 gives CountZero. BoosterActive and TempBlock are not chosen
// here, so a call ends either of them.
void BoosterButton::UpdateState()
{
	const int level = _levelIndexChanger != nullptr ? _levelIndexChanger->Level() : _currentLevel;
	if (level < _levelToOpen)
		_state = BoosterButtonState::Disabled;
	else if (_count <= 0)
		_state = BoosterButtonState::CountZero;
	else
		_state = BoosterButtonState::CanUse;
	ApplyView();
}

void BoosterButton::SetState(BoosterButtonState state)
{
	_state = state;
	ApplyView();
}

void BoosterButton::ApplyView()
{
	// Each case sets both buttons, so one is shown and the other hidden. Parts that a case leaves
	// out keep what an earlier view gave them.
	switch (_state) {
	case BoosterButtonState::Disabled:
		Show(_button.Get(), false);
		Show(_disableButton.Get(), true);
		Show(_parts.disableName, false);
		if (_parts.levelText != nullptr) {
			_parts.levelText->gameObject().SetActive(true);
			// Levels count from 0 in code and from 1 on screen: _levelToOpen 4 reads "Level 5".
			_parts.levelText->SetText("Level " + std::to_string(_levelToOpen + 1));
		}
		Show(_parts.disableIcon, false);
		Show(_parts.disableLock, true);
		break;
	case BoosterButtonState::CanUse:
		// BoosterActive widens the button and the locked views leave the width alone, so it is set
		// back here.
		SetWidth(NORMAL_WEIGHT);
		Show(_button.Get(), true);
		Show(_disableButton.Get(), false);
		Show(_parts.cross, false);
		Show(_parts.plus, false);
		Show(_parts.countGO, true);
		if (_parts.countText != nullptr)
			_parts.countText->SetText(std::to_string(_count));
		break;
	case BoosterButtonState::CountZero:
		SetWidth(NORMAL_WEIGHT);
		Show(_button.Get(), true);
		Show(_disableButton.Get(), false);
		Show(_parts.cross, false);
		Show(_parts.plus, true);
		Show(_parts.countGO, false);
		break;
	case BoosterButtonState::BoosterActive:
		Show(_button.Get(), true);
		Show(_disableButton.Get(), false);
		Show(_parts.cross, true);
		Show(_parts.countGO, false);
		Show(_parts.plus, false);
		SetWidth(WIDER_WEIGHT);
		break;
	case BoosterButtonState::TempBlock:
		Show(_button.Get(), false);
		Show(_disableButton.Get(), true);
		Show(_parts.disableIcon, true);
		Show(_parts.disableLock, false);
		Show(_parts.disableName, true);
		if (_parts.levelText != nullptr)
			_parts.levelText->gameObject().SetActive(false);
		break;
	}
}

void BoosterButton::SetWidth(float width)
{
	if (_parts.activeButtonRect != nullptr)
		_parts.activeButtonRect->SetWidth(width);
}

void BoosterButton::OnBoosterButtonClickHandler()
{
	// Tested before the stock, because using the last booster leaves 0 while it is active; the
	// other order would open the purchase popup instead of cancelling.
	if (_state == BoosterButtonState::BoosterActive) {
		CancleBooster();
		return;
	}
	if (_count <= 0) {
		(void)ShowBuyBoosterPopup();
		return;
	}
	if (_vibroService != nullptr)
		(void)_vibroService->TryVibrate();
	UseBooster();
}

void BoosterButton::OnDisableButtonClickHandler()
{
	// The locked view shows the same button, so a press there is dropped and only the temporary
	// block is reported.
	if (_state == BoosterButtonState::TempBlock)
		OnDisableClicked.Raise();
}

void BoosterButton::UseBooster()
{
	engine::Log::Info("Used Booster: " + std::to_string(_boosterIndex));
	// A booster that refuses costs nothing and raises no event.
	if (_booster == nullptr || !_booster->Use())
		return;
	--_count;
	// The view is derived before the event, so a listener that calls SetState has the last word;
	// in the other order UpdateState would overwrite it.
	UpdateState();
	OnBoosterUsed.Raise();
}

void BoosterButton::CancleBooster()
{
	engine::Log::Info("Canceled Booster: " + std::to_string(_boosterIndex));
	if (_booster != nullptr)
		(void)_booster->Cancel();
	// The booster spent on the use comes back whatever the booster says.
	++_count;
	UpdateState();
	OnBoosterCanceled.Raise();
}

void BoosterButton::AddBooster(int count)
{
	// With stock 0, adding 3 leads to CanUse, but only if the level is reached; bought stock does
	// not unlock the button.
	_count += count;
	UpdateState();
}

engine::Task<void> BoosterButton::ShowBuyBoosterPopup()
{
	// A second press while the popup loads, or while it is open, opens nothing more.
	if (_buyPopupOpening || _popupServiceLevelFacade == nullptr)
		co_return;
	if (const BuyBoosterPopup* open = _buyBoosterPopup.Get(); open != nullptr && open->gameObject().activeInHierarchy())
		co_return;
	// The flag covers the wait, when there is no popup to check yet; afterwards the stored popup
	// takes over.
	_buyPopupOpening = true;
	ForgetBuyPopup();
	// The button may be destroyed during the wait, so everything after co_await goes through this
	// checked reference and not through the members directly.
	const engine::Ref<BoosterButton> self(this);
	engine::Ref<BuyBoosterPopup> popup = co_await _popupServiceLevelFacade->GetBoosterPopup();
	BoosterButton* button = self.Get();
	if (button == nullptr)
		co_return;
	button->_buyPopupOpening = false;
	BuyBoosterPopup* shown = popup.Get();
	if (shown == nullptr) {
		engine::Log::Error("The booster purchase popup could not be shown");
		co_return;
	}
	button->_buyBoosterPopup = popup;
	shown->SetIndex(button->_boosterIndex);
	shown->OnBuyed.Add(button, &BoosterButton::AddBooster);
	shown->OnPopupClosed.Add(button, &BoosterButton::OnBuyPopupClosed);
}

void BoosterButton::OnBuyPopupClosed(Infastructure::Popup& popup)
{
	(void)popup;
	ForgetBuyPopup();
}

// Runs on closing, before a new popup is requested and on destruction. Removing both handlers
// keeps a popup that is shown again from crediting this button; if the popup is already gone, only
// the reference is cleared.
void BoosterButton::ForgetBuyPopup()
{
	if (BuyBoosterPopup* popup = _buyBoosterPopup.Get()) {
		popup->OnBuyed.Remove(this, &BoosterButton::AddBooster);
		popup->OnPopupClosed.Remove(this, &BoosterButton::OnBuyPopupClosed);
	}
	_buyBoosterPopup.Reset();
}

}
