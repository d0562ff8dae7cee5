/*
 * Declares the state that leads into the lobby. Work starts only from Enter, since Exit and Update
 * are empty, so leaving the state does not by itself stop a LoadLobby routine still under way.
 */
#pragma once
#include "framework/Infrastracture/States/IState.h"

#include "engine/Ref.h"
#include "engine/Routine.h"

namespace Kestrane::Audio {
class AudioService;
}

namespace Kestrane::Infastructure {

class IAssetProvider;
class ICorountineRunner;
class IEffectPool;
class IPopupService;
class ISceneLoader;
class LoadingCurtain;
class StateMachine;

/// Loads "LobbyScene" behind the curtain, releasing every loaded asset on the way.
class LoadLobbyState final : public IState {
public:
	static constexpr const char* LobbyMusic = "CGM2_Happy_Ktties_FULL_Loop";

	// The interface members are plain references, so a Services value cannot be built without
	// them, and the objects behind them must outlive the state, which keeps its own copy of the
	// struct.
	struct Services {
		engine::Ref<LoadingCurtain> loadingCurtain;
		ISceneLoader& sceneLoader;
		IAssetProvider& assetProvider;
		IPopupService& popupService;
		IEffectPool& effectPool;
		ICorountineRunner& corountineRunner;
		engine::Ref<Audio::AudioService> audioService;
	};

	LoadLobbyState(StateMachine& stateMachine, Services services);

	void Enter() override;
	void Exit() override {}
	void Update() override {}

private:
	engine::Routine LoadLobby(float wait);
	void OnLoaded();
	void HideCurtain();

	StateMachine& _stateMachine;
	Services _services;
};

}
