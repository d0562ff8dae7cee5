/*
 * Acts each time the level state is entered: first the feature unlock, then the music. The two
 * steps are independent, so if one service is already gone, its step is skipped and the other
 * still runs.
 */
#include "framework/Infrastracture/States/GameLoopState.h"

#include "framework/Audio/AudioService.h"
#include "framework/FeatureMechanic/GameDesignFeaturesUnlocker.h"

namespace Kestrane::Infastructure {

GameLoopState::GameLoopState(StateMachine& stateMachine, ILevelIndexChanger& levelIndexChanger,
	engine::Ref<GameDesignFeaturesUnlocker> gameDesignFeaturesUnlocker, engine::Ref<Audio::AudioService> audioService)
	: _gameDesignFeaturesUnlocker(gameDesignFeaturesUnlocker), _audioService(audioService)
{
	(void)stateMachine;
	(void)levelIndexChanger;
}

void GameLoopState::Enter()
{
	if (auto* unlocker = _gameDesignFeaturesUnlocker.Get())
		(void)unlocker->TryUnlock();
	if (auto* audio = _audioService.Get())
		audio->PlayAsMusic(LevelMusic);
}

}
