#pragma once
#include "framework/Infrastracture/States/IState.h"

#include "engine/Ref.h"
#include "engine/Routine.h"

namespace Kestrane::Infastructure {

class ICorountineRunner;
class IEffectPool;
class IPopupService;
class ISceneLoader;
class LoadingCurtain;
class StateMachine;

/// Loads "GameScene" behind the curtain: the 3 s game curtain from the boot scene, the 1 s transition
/// curtain elsewhere; the game loop starts when the scene has loaded.
class LoadLevelState final : public IState {
public:
	static constexpr float WAIT_FOR_LOAD_GAME = 3.0F;
	static constexpr float WAIT_FOR_TRANSITION = 1.0F;

	LoadLevelState(StateMachine& stateMachine, engine::Ref<LoadingCurtain> loadingCurtain, ISceneLoader& sceneLoader,
		IPopupService& popupService, IEffectPool& effectPool, ICorountineRunner& corountineRunner);

	void Enter() override;
	void Exit() override {}
	void Update() override {}

private:
	engine::Routine LoadLevel(float wait);
	void OnLoaded();

	StateMachine& _stateMachine;
	engine::Ref<LoadingCurtain> _loadingCurtain;
	ISceneLoader& _sceneLoader;
	IPopupService& _popupService;
	IEffectPool& _effectPool;
	ICorountineRunner& _corountineRunner;
};

}
