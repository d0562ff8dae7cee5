/*
 * Ends the current level as a loss on the player's request. Injection supplies the services, and
 * Init separately supplies the level state that LevelIsOpen checks. An accepted press reports the
 * loss, spends a heart, saves and then leaves for the lobby.
 */
#include "interface/UILogic/Buttons/GiveUpButton.h"

#include "interface/UILogic/LevelOutcome.h"
#include "framework/Heart/IHearthService.h"
#include "framework/Infrastracture/IGameBehaviour.h"
#include "framework/Infrastracture/ILevelIndexChanger.h"
#include "framework/Infrastracture/Services/Saving/ISaveLoadService.h"
#include "framework/SDK/Analytics/WyntoroAnalytics.h"
#include "gameplay/LevelWinLose/ILevelStateChanger.h"

#include "engine/DiContainer.h"

namespace Kestrane::GameLogic {

void GiveUpButton::Construct(Infastructure::IHearthService& hearthService, Infastructure::IGameBehaviour& gameBehaviour,
	Infastructure::ILevelIndexChanger& levelIndexChanger, Analytics::WyntoroAnalytics& analytics)
{
	_hearthService = &hearthService;
	_gameBehaviour = &gameBehaviour;
	_levelIndexChanger = &levelIndexChanger;
	_analytics = &analytics;
}

void GiveUpButton::InjectDependencies(engine::DiContainer& container)
{
	ButtonWraper::InjectDependencies(container);
	container.Invoke(this, &GiveUpButton::Construct);
	// Both of these are optional: without an outcome object _pressed and the level state still
	// guard the press, and without a save service the save is skipped.
	_levelOutcome = container.TryResolve<LevelOutcome>();
	_saveLoadService = container.TryResolve<Infastructure::Services::ISaveLoadService>();
}

void GiveUpButton::Init(ILevelStateChanger& levelStateChanger) { _levelStateChanger = &levelStateChanger; }

bool GiveUpButton::LevelIsOpen() const
{
	// Before Init there is no state to check, and the level counts as open.
	if (_levelStateChanger == nullptr)
		return true;
	const LevelState state = _levelStateChanger->State();
	return state == LevelState::Going || state == LevelState::TryRevive;
}

// TryTake is tested last because it claims the outcome: a press refused by the earlier checks must
// leave it free.
void GiveUpButton::OnClickHandler()
{
	if (_hearthService == nullptr || _gameBehaviour == nullptr || _levelIndexChanger == nullptr || _analytics == nullptr)
		return;
	// A won or lost level has its outcome already; a second press, or the other give-up button, finds
	// the outcome taken.
	if (_pressed || !LevelIsOpen() || (_levelOutcome != nullptr && !_levelOutcome->TryTake()))
		return;
	_pressed = true;
	// The reported number is one above the index, so Level() 4 is reported as 5.
	_analytics->LoseLevel(_levelIndexChanger->Level() + 1);
	_hearthService->SpendHearth();
	// The heart is gone for good: stored now, so quitting during the curtain cannot give it back.
	if (_saveLoadService != nullptr)
		_saveLoadService->Save();
	_gameBehaviour->GoToLoby();
}

}
