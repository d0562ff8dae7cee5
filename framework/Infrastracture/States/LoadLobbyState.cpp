/*
 * Swaps the current scene for the lobby, using the same two waits as the level load. Enter raises
 * a curtain and starts a coroutine that waits, cleans up and requests the scene; the load callback
 * starts the lobby music. No further state is entered from here. The object must outlive the wait
 * and the load, since both continue through it.
 */
#include "framework/Infrastracture/States/LoadLobbyState.h"

#include "framework/Audio/AudioService.h"
#include "framework/Infrastracture/AssetsManagment/IAssetProvider.h"
#include "framework/Infrastracture/ICorountineRunner.h"
#include "framework/Infrastracture/ISceneLoader.h"
#include "framework/Infrastracture/LoadingCurtain.h"
#include "framework/Infrastracture/Pools/IEffectPool.h"
#include "framework/Infrastracture/States/LoadLevelState.h"
#include "framework/Popup/IPopupService.h"

namespace Kestrane::Infastructure {

LoadLobbyState::LoadLobbyState(StateMachine& stateMachine, Services services)
	: _stateMachine(stateMachine), _services(std::move(services))
{
}

void LoadLobbyState::Enter()
{
	float wait = LoadLevelState::WAIT_FOR_TRANSITION;
	// Valid for this call only; HideCurtain asks for the curtain again, as it may be gone after
	// the wait.
	LoadingCurtain* curtain = _services.loadingCurtain.Get();
	if (_services.sceneLoader.CurrentScene() == SceneNameText(SceneName::BootstrapScene)) {
		wait = LoadLevelState::WAIT_FOR_LOAD_GAME;
		if (curtain != nullptr)
			curtain->ShowGameCuratin(LoadLevelState::WAIT_FOR_LOAD_GAME);
	} else if (curtain != nullptr) {
		curtain->ShowTransitionCurtain();
	}
	_services.corountineRunner.StartCoroutine(LoadLobby(wait));
}

engine::Routine LoadLobbyState::LoadLobby(float wait)
{
	co_await engine::WaitForSeconds(wait);
	// Assets, effects and popups stay in place during the wait and are dropped before the new
	// scene is requested.
	_services.assetProvider.CleanUp();
	_services.effectPool.Clear();
	_services.popupService.CloseAllPopups();
	_services.sceneLoader.Load(SceneNameText(SceneName::LobbyScene), [this] { OnLoaded(); });
	HideCurtain();
}

void LoadLobbyState::OnLoaded()
{
	if (auto* audio = _services.audioService.Get())
		audio->PlayAsMusic(LobbyMusic);
	HideCurtain();
}

void LoadLobbyState::HideCurtain()
{
	if (auto* curtain = _services.loadingCurtain.Get())
		curtain->Hide();
}

}
