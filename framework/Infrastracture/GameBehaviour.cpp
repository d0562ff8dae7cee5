/*
 * Builds the state machine that takes the game through loading, lobby and level, and stores the
 * progress at the end. InjectDependencies has to run before Start, because Start dereferences the
 * services kept by Construct while it makes the four states. After that GoToLoby and LoadLevel
 * only switch the machine to another state. The quit hook and the destruction share one flag,
 * which decides whether the second of them still has to save.
 */
#include "framework/Infrastracture/GameBehaviour.h"

#include "framework/Audio/AudioService.h"
#include "framework/Data/EconomyConfig.h"
#include "framework/Infrastracture/AssetsManagment/IAssetProvider.h"
#include "framework/Infrastracture/ICorountineRunner.h"
#include "framework/Infrastracture/ILevelIndexChanger.h"
#include "framework/Infrastracture/ISceneLoader.h"
#include "framework/Infrastracture/Pools/IEffectPool.h"
#include "framework/Infrastracture/Services/Saving/IPersistancePlayerDataService.h"
#include "framework/Popup/IPopupService.h"
#include "framework/SDK/Analytics/WyntoroAnalytics.h"
#include "framework/FeatureMechanic/GameDesignFeaturesUnlocker.h"
#include "framework/Infrastracture/LoadingCurtain.h"
#include "framework/Infrastracture/Services/Saving/ISaveLoadService.h"
#include "framework/Infrastracture/States/GameLoopState.h"
#include "framework/Infrastracture/States/LoadLevelState.h"
#include "framework/Infrastracture/States/LoadLobbyState.h"
#include "framework/Infrastracture/States/LoadProgresState.h"
#include "framework/SDK/Ads/AdsMediation.h"
#include "framework/SDK/Consent/IConsentDialog.h"

#include "engine/DiContainer.h"
#include "engine/Runtime.h"

#include <stdexcept>

namespace Kestrane::Infastructure {

void GameBehaviour::Construct(ISceneLoader& sceneLoader, ILevelIndexChanger& levelIndexChanger,
	Services::IPersistancePlayerDataService& persistancePlayerDataService, Services::ISaveLoadService& saveLoadService,
	EconomyConfig& economyConfig, IAssetProvider& assetProvider, IPopupService& popupService, IEffectPool& effectPool,
	ICorountineRunner& corountineRunner, GameDesignFeaturesUnlocker& gameDesignFeaturesUnlocker,
	Audio::AudioService& audioService, Analytics::WyntoroAnalytics& analytics)
{
	// Only addresses are kept: none of these services is owned here, so they must stay alive for
	// as long as this component and its states use them.
	_sceneLoader = &sceneLoader;
	_levelIndexChanger = &levelIndexChanger;
	_persistancePlayerDataService = &persistancePlayerDataService;
	_saveLoadService = &saveLoadService;
	_economyConfig = &economyConfig;
	_assetProvider = &assetProvider;
	_popupService = &popupService;
	_effectPool = &effectPool;
	_corountineRunner = &corountineRunner;
	_gameDesignFeaturesUnlocker = &gameDesignFeaturesUnlocker;
	_audioService = &audioService;
	_analytics = &analytics;
}

void GameBehaviour::InjectDependencies(engine::DiContainer& container)
{
	container.Invoke(this, &GameBehaviour::Construct);
	// Taken from the container directly, not as a parameter of Construct. ConsentDialogInstaller
	// binds it, so that installer has to run before this injection.
	_consentDialog = &container.Resolve<IConsentDialog>();
}

void GameBehaviour::Start()
{
	runtime().time().SetTargetFrameRate(60);
	// The machine is owned by this component and would be destroyed with it at a scene change.
	runtime().DontDestroyOnLoad(gameObject());
	_gameStateMachine = std::make_unique<StateMachine>();
	StateMachine& machine = *_gameStateMachine;
	// Needed for AdsMediation, which is asked for with TryResolve: where none is bound, the
	// loading state is given null and the start still goes on.
	engine::DiContainer& project = runtime().projectContainer();
	std::vector<std::unique_ptr<IUpdatableState>> states;
	states.push_back(std::make_unique<LoadProgresState>(machine,
		LoadProgresState::Services{*_persistancePlayerDataService, *_saveLoadService, *_economyConfig, *_analytics,
			*_consentDialog, runtime().clock(), project.TryResolve<AdsMediation>()}));
	// This state and the lobby state below get the same curtain, scene loader, popup service,
	// effect pool and routine runner, so a change to one of these objects shows in both.
	states.push_back(std::make_unique<LoadLevelState>(
		machine, loadingCurtain, *_sceneLoader, *_popupService, *_effectPool, *_corountineRunner));
	states.push_back(std::make_unique<GameLoopState>(machine, *_levelIndexChanger, _gameDesignFeaturesUnlocker, _audioService));
	states.push_back(std::make_unique<LoadLobbyState>(machine,
		LoadLobbyState::Services{
			loadingCurtain, *_sceneLoader, *_assetProvider, *_popupService, *_effectPool, *_corountineRunner, _audioService}));
	// The states go in before the first Enter, since each was given the machine and can ask it for
	// another state.
	machine.AddStates(std::move(states));
	machine.Enter<LoadProgresState>();
}

void GameBehaviour::GoToLoby()
{
	// The machine exists only once Start has run; an earlier call is dropped, not kept for later.
	if (_gameStateMachine)
		_gameStateMachine->Enter<LoadLobbyState>();
}

void GameBehaviour::LoadLevel()
{
	if (_gameStateMachine)
		_gameStateMachine->Enter<LoadLevelState>();
}

void GameBehaviour::OnApplicationQuit()
{
	Save();
	_storedAtQuit = true;
}

// At shutdown the quit hook has just stored the progress, as the game stood when the player left; storing it
// again a moment later would only move its close time on. Destroyed without a quit, it stores here.
void GameBehaviour::OnDestroy()
{
	if (!_storedAtQuit)
		Save();
}

void GameBehaviour::Save()
{
	// The Ref is empty until injection has run; a component destroyed before that has no service
	// to save with and does nothing.
	if (Services::ISaveLoadService* saveLoadService = _saveLoadService.Get())
		saveLoadService->Save();
}

}
