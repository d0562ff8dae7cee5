/*
 * Declares the component that owns the game's state machine and offers two ways into it, the lobby
 * and the level. Injection comes first, then Start builds the machine from the injected services,
 * and only from then on do the two calls have an effect. The services are held as plain pointers
 * or Refs and belong to others.
 */
#pragma once
#include "framework/Infrastracture/IGameBehaviour.h"
#include "framework/Infrastracture/States/StateMachine.h"

#include "engine/Component.h"
#include "engine/Ref.h"

#include <memory>

namespace engine {
class DiContainer;
}

namespace Kestrane {
class EconomyConfig;
}
namespace Kestrane::Analytics {
class WyntoroAnalytics;
}
namespace Kestrane::Audio {
class AudioService;
}
namespace Kestrane::Infastructure::Services {
class IPersistancePlayerDataService;
class ISaveLoadService;
}

namespace Kestrane::Infastructure {

// Only pointers, Refs and references to these types appear here, so the full headers are needed in
// the source file alone.
class GameDesignFeaturesUnlocker;
class IAssetProvider;
class IConsentDialog;
class ICorountineRunner;
class IEffectPool;
class ILevelIndexChanger;
class IPopupService;
class ISceneLoader;
class LoadingCurtain;

/// Lives for the whole run: builds the game state machine on start and saves when the game quits.
class GameBehaviour final : public engine::Component, public IGameBehaviour {
public:
	static constexpr float WAIT_FOR_LOAD_GAME = 3.0F;
	static constexpr float WAIT_FOR_TRANSITION = 1.0F;

	// Called through the container's Invoke, which fills the parameters by their types: a service
	// added here also needs a binding in one of the installers.
	void Construct(ISceneLoader& sceneLoader, ILevelIndexChanger& levelIndexChanger,
		Services::IPersistancePlayerDataService& persistancePlayerDataService, Services::ISaveLoadService& saveLoadService,
		EconomyConfig& economyConfig, IAssetProvider& assetProvider, IPopupService& popupService, IEffectPool& effectPool,
		ICorountineRunner& corountineRunner, GameDesignFeaturesUnlocker& gameDesignFeaturesUnlocker,
		Audio::AudioService& audioService, Analytics::WyntoroAnalytics& analytics);
	void InjectDependencies(engine::DiContainer& container) override;

	void GoToLoby() override;
	void LoadLevel() override;

	// Null until Start has run. The machine stays owned here, so the pointer must not be kept
	// beyond the life of this component.
	[[nodiscard]] StateMachine* GameStateMachine() const { return _gameStateMachine.get(); }

	/// The curtain built beside it by content/Boot/ProjectInstaller.cpp.
	engine::Ref<LoadingCurtain> loadingCurtain;

protected:
	void Start() override;
	void OnApplicationQuit() override;
	void OnDestroy() override;

private:
	void Save();

	std::unique_ptr<StateMachine> _gameStateMachine;
	// The quit hook stored the progress: the destruction that follows it at shutdown stores nothing more.
	bool _storedAtQuit = false;
	ISceneLoader* _sceneLoader = nullptr;
	ILevelIndexChanger* _levelIndexChanger = nullptr;
	Services::IPersistancePlayerDataService* _persistancePlayerDataService = nullptr;
	// A Ref rather than a plain pointer, because Save also runs during destruction and checks it
	// before use.
	engine::Ref<Services::ISaveLoadService> _saveLoadService;
	EconomyConfig* _economyConfig = nullptr;
	IAssetProvider* _assetProvider = nullptr;
	IPopupService* _popupService = nullptr;
	IEffectPool* _effectPool = nullptr;
	ICorountineRunner* _corountineRunner = nullptr;
	engine::Ref<GameDesignFeaturesUnlocker> _gameDesignFeaturesUnlocker;
	engine::Ref<Audio::AudioService> _audioService;
	Analytics::WyntoroAnalytics* _analytics = nullptr;
	// Set by InjectDependencies itself, not by Construct.
	IConsentDialog* _consentDialog = nullptr;
};

}
