/*
 * Swaps the current scene for the game scene. Enter raises a curtain and starts a coroutine, which
 * waits, clears effects and popups and requests the scene; the load callback then hides the
 * curtain and enters the game loop state. The coroutine and the callback both use this object, so
 * it must outlive the wait and the load.
 */
#include "framework/Infrastracture/States/LoadLevelState.h"

#include "framework/Infrastracture/ICorountineRunner.h"
#include "framework/Infrastracture/ISceneLoader.h"
#include "framework/Infrastracture/LoadingCurtain.h"
#include "framework/Infrastracture/Pools/IEffectPool.h"
#include "framework/Infrastracture/States/GameLoopState.h"
#include "framework/Infrastracture/States/StateMachine.h"
#include "framework/Popup/IPopupService.h"

namespace Kestrane::Infastructure {

LoadLevelState::LoadLevelState(StateMachine& stateMachine, engine::Ref<LoadingCurtain> loadingCurtain,
	ISceneLoader& sceneLoader, IPopupService& popupService, IEffectPool& effectPool, ICorountineRunner& corountineRunner)
	: _stateMachine(stateMachine), _loadingCurtain(loadingCurtain), _sceneLoader(sceneLoader), _popupService(popupService),
	  _effectPool(effectPool), _corountineRunner(corountineRunner)
{
}

void LoadLevelState::Enter()
{
	float wait = WAIT_FOR_TRANSITION;
	if (_sceneLoader.CurrentScene() == SceneNameText(SceneName::BootstrapScene)) {
		wait = WAIT_FOR_LOAD_GAME;
		if (auto* curtain = _loadingCurtain.Get())
			curtain->ShowGameCuratin(WAIT_FOR_LOAD_GAME);
	} else if (auto* curtain = _loadingCurtain.Get()) {
		curtain->ShowTransitionCurtain();
	}
	_corountineRunner.StartCoroutine(LoadLevel(wait));
}

engine::Routine LoadLevelState::LoadLevel(float wait)
{
	co_await engine::WaitForSeconds(wait);
	// Clearing waits until the curtain has had its time, and comes before the load request.
	_effectPool.Clear();
	_popupService.CloseAllPopups();
	_sceneLoader.Load(SceneNameText(SceneName::GameScene), [this] { OnLoaded(); });
}

void LoadLevelState::OnLoaded()
{
	// Fetched anew, because the curtain may have gone since Enter.
	if (auto* curtain = _loadingCurtain.Get())
		curtain->Hide();
	_stateMachine.Enter<GameLoopState>();
}

}
