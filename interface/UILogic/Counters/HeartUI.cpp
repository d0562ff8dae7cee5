/*
 * Two routes keep the display current: the heart service's update event rewrites the count, while
 * Update refreshes the timer text and the plus button each frame. The plus button's click is
 * subscribed only while this component is enabled, and the heart event from injection until
 * destruction.
 */
#include "interface/UILogic/Counters/HeartUI.h"

#include "interface/UILogic/Popup/OutOfLivesPopup.h"
#include "framework/Heart/IHeartRegenService.h"
#include "framework/Heart/IHearthService.h"
#include "framework/Popup/ButtonWraper.h"
#include "framework/Popup/IPopupService.h"

#include "engine/DiContainer.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Text.h"

#include <string>

namespace Kestrane::GameLogic {

HeartUI::HeartUI(const Parts& parts)
	: heartCountText(parts.heartCountText), timerText(parts.timerText), plusButton(parts.plusButton)
{
}

void HeartUI::Constrcut(Infastructure::IHearthService& hearthService,
	Infastructure::IHeartRegenService& heartRegenService, Infastructure::IPopupService& popupService)
{
	// A repeated call first leaves the previous service, so the handler is never registered twice
	// or left on a service no longer used.
	if (_hearthService != nullptr)
		_hearthService->OnUpdated().Remove(this, &HeartUI::OnUpdatedHandler);
	_hearthService = &hearthService;
	_heartRegenService = &heartRegenService;
	_popupService = &popupService;
	_hearthService->OnUpdated().Add(this, &HeartUI::OnUpdatedHandler);
	// Shows the count at once instead of waiting for the first update event.
	OnUpdatedHandler();
}

void HeartUI::InjectDependencies(engine::DiContainer& container) { container.Invoke(this, &HeartUI::Constrcut); }

void HeartUI::OnUpdatedHandler()
{
	if (_hearthService == nullptr)
		return;
	if (engine::Text* label = heartCountText.Get())
		label->SetText(std::to_string(_hearthService->Count()));
}

void HeartUI::Update()
{
	if (_hearthService == nullptr || _heartRegenService == nullptr)
		return;
	// The plus button is for a player with no heart left; the state is settled once per frame so the
	// button is not switched off and on again while it stays visible.
	bool showPlus = false;
	engine::Text* label = timerText.Get();
	if (_hearthService->IsMax()) {
		if (label != nullptr)
			label->SetText(FullText);
	} else {
		if (label != nullptr)
			label->SetText(_heartRegenService->LeftTimeToString());
		// Reached only below the maximum, so a full display never shows the button.
		showPlus = _hearthService->Count() == 0;
	}
	// Logged when the hearts run out rather than on every frame without one.
	if (showPlus && !_outOfHearts)
		engine::Log::Info("Hearts: " + std::to_string(_hearthService->Count()));
	// Remembers this frame's state for the next: going from 1 heart to 0 logs once, then stays
	// silent until a heart returns and runs out again.
	_outOfHearts = showPlus;
	SetPlusShown(showPlus);
}

void HeartUI::SetPlusShown(bool shown)
{
	// Acts only on a real change, since this is called every frame.
	if (Infastructure::ButtonWraper* button = plusButton.Get(); button != nullptr && button->gameObject().activeSelf() != shown)
		button->gameObject().SetActive(shown);
}

void HeartUI::OnEnable()
{
	// The button may be hidden at this point; the subscription is tied to this component, not to
	// the button's visibility.
	if (Infastructure::ButtonWraper* button = plusButton.Get(); button != nullptr && !_listeningPlus) {
		button->OnClicked.Add(this, &HeartUI::OnPlusClicked);
		_listeningPlus = true;
	}
}

void HeartUI::OnDisable()
{
	if (Infastructure::ButtonWraper* button = plusButton.Get(); button != nullptr && _listeningPlus)
		button->OnClicked.Remove(this, &HeartUI::OnPlusClicked);
	_listeningPlus = false;
}

void HeartUI::OnPlusClicked()
{
	if (_popupService != nullptr)
		_popupService
			->ShowPopupAsync<OutOfLivesPopup>(
				Infastructure::POPUP::PopupOutOfLives, Infastructure::PopupShow::SHOW_OVER, {})
			.Forget();
}

void HeartUI::OnDestroy()
{
	// The service can outlive this display, so the handler must be removed or a later update would
	// call into a destroyed object.
	if (_hearthService != nullptr)
		_hearthService->OnUpdated().Remove(this, &HeartUI::OnUpdatedHandler);
	_hearthService = nullptr;
}

}
