/*
 * Rewrites the timer label with the regeneration service's remaining time on each update, so the
 * countdown needs no event or clock of its own.
 */
#include "interface/UILogic/Popup/OutOfLivesPopup.h"

#include "framework/Heart/IHeartRegenService.h"

#include "engine/DiContainer.h"
#include "engine/ui/Text.h"

namespace Kestrane::GameLogic {

OutOfLivesPopup::OutOfLivesPopup(engine::Text* timer) : timerText(timer) {}

void OutOfLivesPopup::Construct(Infastructure::IHeartRegenService& heartRegenService)
{
	_heartRegenService = &heartRegenService;
}

void OutOfLivesPopup::InjectDependencies(engine::DiContainer& container)
{
	Popup::InjectDependencies(container);
	container.Invoke(this, &OutOfLivesPopup::Construct);
}

void OutOfLivesPopup::Update()
{
	// An update that comes before injection leaves the label's text alone.
	if (_heartRegenService == nullptr)
		return;
	if (engine::Text* label = timerText.Get())
		label->SetText(_heartRegenService->LeftTimeToString());
}

}
