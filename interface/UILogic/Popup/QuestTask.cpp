/*
 * Fills one quest row and sells its quest for stars. SetData shows the quest and chooses between
 * the green and gray buttons by comparing the star count with the price. A green click checks the
 * price again, spends the stars and raises OnBought for the owner to carry on; a gray click opens
 * a tip about needing more stars. Clicks are heard only between OnEnable and OnDisable.
 */
#include "interface/UILogic/Popup/QuestTask.h"

#include "framework/Audio/AudioService.h"
#include "framework/Audio/SoundKeys.h"
#include "framework/Data/Quest/QuestData.h"
#include "framework/Economy/ICurrency.h"
#include "framework/Popup/ButtonWraper.h"
#include "framework/Popup/IPopupService.h"
#include "framework/Popup/InfoPopup.h"
#include "framework/SDK/Vibration/IVibroService.h"

#include "engine/DiContainer.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>

namespace Kestrane::GameLogic {

QuestTask::QuestTask(const Parts& parts)
	: _buttonArea(parts.buttonArea), taskName(parts.taskName), starsCount(parts.starsCount),
	  starsCount2(parts.starsCount2), icon(parts.icon), _yesGreenButton(parts.yesGreenButton),
	  _yesGrayButton(parts.yesGrayButton)
{
}

void QuestTask::Construct(Infastructure::IStarCurrency& star, Infastructure::IVibroService& vibroService,
	Infastructure::IPopupService& popupService, Audio::AudioService& audioService)
{
	_star = &star;
	_vibroService = &vibroService;
	_popupService = &popupService;
	_audioService = &audioService;
}

void QuestTask::InjectDependencies(engine::DiContainer& container) { container.Invoke(this, &QuestTask::Construct); }

void QuestTask::SetData(Data::Quest::QuestData& questData)
{
	if (engine::Image* image = icon.Get())
		image->SetSprite(questData.Icon);
	// Keeps the address, not a copy, so the quest data must live as long as the row may be
	// clicked.
	_questData = &questData;
	if (engine::Text* text = taskName.Get())
		text->SetText(questData.description);
	const std::string price = std::to_string(questData.price);
	if (engine::Text* text = starsCount.Get())
		text->SetText(price);
	if (engine::Text* text = starsCount2.Get())
		text->SetText(price);
	// Having exactly the price is enough: at price 3, a count of 3 gives the green button and 2
	// the gray one. Without a star service the row stays gray.
	UpdateActiveState(_star != nullptr && _star->Count() >= questData.price);
}

void QuestTask::UpdateActiveState(bool isActive)
{
	if (Infastructure::ButtonWraper* green = _yesGreenButton.Get())
		green->gameObject().SetActive(isActive);
	if (Infastructure::ButtonWraper* gray = _yesGrayButton.Get())
		gray->gameObject().SetActive(!isActive);
}

void QuestTask::OnEnable()
{
	if (Infastructure::ButtonWraper* green = _yesGreenButton.Get())
		_greenClicked = green->OnClicked.Connect([this] { OnGreenClicked(); });
	if (Infastructure::ButtonWraper* gray = _yesGrayButton.Get())
		_grayClicked = gray->OnClicked.Connect([this] { OnGrayClicked(); });
}

void QuestTask::OnDisable()
{
	_greenClicked.Disconnect();
	_grayClicked.Disconnect();
}

void QuestTask::OnGreenClicked()
{
	// A blocked row ignores the click silently, as does one that SetData has not filled yet.
	if (_isBlocked || _questData == nullptr)
		return;
	// The count may have dropped since the row was filled; never hand out a quest below its price.
	if (_star == nullptr || _star->Count() < _questData->price) {
		UpdateActiveState(false);
		return;
	}
	if (_vibroService != nullptr)
		_vibroService->TryVibrate();
	if (_audioService != nullptr)
		_audioService->Play(Audio::SoundKeys::STAR_SPEND);
	// The stars go before OnBought is raised, because the quest popup records the purchase as paid
	// for in its handler.
	_star->Spend(_questData->price);
	// Turning gray at once keeps a second click from buying the same row again.
	UpdateActiveState(false);
	// Stays last: the handler may refill this row or close the popup before Raise returns.
	OnBought.Raise(*this);
}

void QuestTask::OnGrayClicked()
{
	if (_popupService != nullptr)
		(void)ShowNeedMoreStars();
}

engine::Task<void> QuestTask::ShowNeedMoreStars()
{
	// After this wait only the popup and a static text are used, so the row itself may be gone by
	// then.
	engine::Ref<Infastructure::InfoPopup> popup = co_await _popupService->ShowPopupAsync<Infastructure::InfoPopup>(
		Infastructure::POPUP::PopupInfo, Infastructure::PopupShow::SHOW_OVER, {});
	if (Infastructure::InfoPopup* info = popup.Get())
		info->ShowInfo(Infastructure::InfoPopupState::Tip, NeedMoreStarsText);
}

}
