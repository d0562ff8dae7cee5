#include "interface/UILogic/LoseOutcomeHandler.h"

#include "interface/UILogic/LevelOutcome.h"
#include "interface/UILogic/Popup/IPopupServiceLevelFacade.h"
#include "interface/UILogic/Popup/LevelFailedPopup.h"
#include "interface/UILogic/Popup/RevivePopup.h"
#include "framework/Heart/IHearthService.h"
#include "framework/Infrastracture/ICorountineRunner.h"
#include "framework/Infrastracture/IGameBehaviour.h"
#include "framework/Infrastracture/ILevelIndexChanger.h"
#include "framework/Infrastracture/Services/Saving/ISaveLoadService.h"
#include "framework/SDK/Analytics/WyntoroAnalytics.h"
#include "gameplay/Animal/AnimalFacade.h"
#include "gameplay/Bubble/AnimalBubble.h"
#include "gameplay/IPuzzleZone.h"
#include "gameplay/IReviveService.h"
#include "gameplay/LevelWinLose/ILevelStateChanger.h"

#include "engine/Log.h"
#include "engine/RoutineWaits.h"

namespace Kestrane::GameLogic {

void LoseOutcomeHandler::Construct(ILevelStateChanger& levelStateChanger, IPopupServiceLevelFacade& popupService,
	IReviveService& reviveService, Infastructure::IHearthService& hearthService, IPuzzleZone& puzzleZone,
	Infastructure::ICorountineRunner& corountineRunner, Infastructure::ILevelIndexChanger& levelIndexChanger,
	Analytics::WyntoroAnalytics& analytics)
{
	_levelStateChanger = &levelStateChanger;
	_popupService = &popupService;
	_reviveService = &reviveService;
	_hearthService = &hearthService;
	_puzzleZone = &puzzleZone;
	_corountineRunner = &corountineRunner;
	_levelIndexChanger = &levelIndexChanger;
	_analytics = &analytics;
}

void LoseOutcomeHandler::InjectDependencies(engine::DiContainer& container)
{
	container.Invoke(this, &LoseOutcomeHandler::Construct);
	_levelOutcome = container.TryResolve<LevelOutcome>();
	_gameBehaviour = container.TryResolve<Infastructure::IGameBehaviour>();
	_saveLoadService = container.TryResolve<Infastructure::Services::ISaveLoadService>();
}

void LoseOutcomeHandler::Initialize()
{
	if (_subscribed)
		return;
	_levelStateChanger->OnStateChanged().Add(this, &LoseOutcomeHandler::OnStateChangedHandler);
	_subscribed = true;
}

void LoseOutcomeHandler::Dispose()
{
	if (_subscribed)
		_levelStateChanger->OnStateChanged().Remove(this, &LoseOutcomeHandler::OnStateChangedHandler);
	_subscribed = false;
}

void LoseOutcomeHandler::OnStateChangedHandler()
{
	// A level given up a moment ago has its outcome; nothing more is offered or taken.
	if (_levelOutcome != nullptr && _levelOutcome->taken())
		return;
	switch (_levelStateChanger->State()) {
	case LevelState::TryRevive:
		if (_reviveService->IsAbleToRevive()) {
			(void)ShowRevivePopup();
			return;
		}
		// The change is announced at once: this handler runs again inside it and takes the Lose branch.
		_levelStateChanger->ChangeState(LevelState::Lose);
		return;
	case LevelState::Lose:
		OnLose();
		return;
	default:
		return;
	}
}

void LoseOutcomeHandler::OnLose()
{
	if (_levelOutcome != nullptr && !_levelOutcome->TryTake())
		return;
	_analytics->LoseLevel(_levelIndexChanger->Level() + 1);
	(void)ShowLosePopup();
	_hearthService->SpendHearth();
	// The heart is gone for good: stored now, so a crash before the next save cannot give it back.
	if (Infastructure::Services::ISaveLoadService* saveLoadService = _saveLoadService.Get())
		saveLoadService->Save();
	_popupService->ClosePopup(Infastructure::POPUP::PopupKeepPlaying);
}

engine::Task<void> LoseOutcomeHandler::ShowRevivePopup()
{
	const engine::Ref<LoseOutcomeHandler> self(this);
	engine::Ref<RevivePopup> popup = co_await _popupService->GetRevivePopup();
	if (!self || popup)
		co_return;
	// Without the popup no revive can be offered: the level is lost as if none were possible.
	engine::Log::Error(RevivePopupFailed);
	if (_levelStateChanger->State() == LevelState::TryRevive)
		_levelStateChanger->ChangeState(LevelState::Lose);
}

engine::Task<void> LoseOutcomeHandler::ShowLosePopup()
{
	const engine::Ref<LoseOutcomeHandler> self(this);
	engine::Ref<LevelFailedPopup> popup = co_await _popupService->GetLosePopup();
	if (!self || popup)
		co_return;
	// The heart is spent already; without its popup the player still needs the way out.
	engine::Log::Error(LosePopupFailed);
	if (_gameBehaviour != nullptr)
		_gameBehaviour->GoToLoby();
}

engine::Routine LoseOutcomeHandler::ShowLoseOutcomeCorun(std::function<void()> action)
{
	for (AnimalFacade* animal : _puzzleZone->AnimalInZone())
		if (AnimalBubble* bubble = animal->AnimalBubble()) {
			bubble->SetSprite(Emotion::Cry);
			bubble->Show(false);
		}
	// Only the action runs after the wait: the level and this handler may be gone by then.
	co_await engine::WaitForSeconds(LOSE_OUTCOME_DELAY);
	if (action)
		action();
}

}
