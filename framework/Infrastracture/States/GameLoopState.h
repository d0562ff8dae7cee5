#pragma once
#include "framework/Infrastracture/States/IState.h"

#include "engine/Ref.h"

namespace Kestrane::Audio {
class AudioService;
}

namespace Kestrane::Infastructure {

class GameDesignFeaturesUnlocker;
class ILevelIndexChanger;
class StateMachine;

/// The level is being played: records the feature of the level and starts the level music.
class GameLoopState final : public IState {
public:
	static constexpr const char* LevelMusic = "Casual_Acoustic_Stroll_60";

	GameLoopState(StateMachine& stateMachine, ILevelIndexChanger& levelIndexChanger,
		engine::Ref<GameDesignFeaturesUnlocker> gameDesignFeaturesUnlocker, engine::Ref<Audio::AudioService> audioService);

	void Enter() override;
	void Exit() override {}
	void Update() override {}

private:
	engine::Ref<GameDesignFeaturesUnlocker> _gameDesignFeaturesUnlocker;
	engine::Ref<Audio::AudioService> _audioService;
};

}
