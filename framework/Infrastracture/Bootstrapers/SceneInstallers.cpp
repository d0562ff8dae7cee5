/*
 * Adds ready-made objects to the container, each installer passing on what was put into its public
 * fields. Those fields must be filled before InstallBindings is called, because they are
 * dereferenced there; only the quest list may be missing. The effects installer differs: it binds
 * a settings value together with a factory and a pool named by type.
 */
#include "framework/Infrastracture/Bootstrapers/SceneInstallers.h"

#include "framework/Infrastracture/ILevelIndexChanger.h"

#include "framework/Audio/AudioService.h"
#include "framework/Data/BoosterDataGroup.h"
#include "framework/Data/Quest/QuestGroupData.h"
#include "framework/FeatureMechanic/GameDesignFeaturesUnlocker.h"
#include "framework/Infrastracture/GameBehaviour.h"
#include "framework/Infrastracture/Pools/EffectFactory.h"
#include "framework/Infrastracture/Pools/EffectPool.h"
#include "framework/Popup/PopupService.h"
#include "framework/SDK/Consent/IConsentDialog.h"

#include "engine/DiContainer.h"

namespace Kestrane::Infastructure {

void GameBehaviourBootstrapInstaller::InstallBindings(engine::DiContainer& container)
{
	// Bound under the interface alone, so whoever resolves it can ask for the lobby or a level but
	// does not see the state machine.
	container.BindInstance<IGameBehaviour>(*gameBehaviour);
}

void PopupServiceInstaller::InstallBindings(engine::DiContainer& container)
{
	container.BindInstance<IPopupService, PopupService>(*popupService);
}

void DataBootstrapInstaller::InstallBindings(engine::DiContainer& container)
{
	container.BindInstance<BoosterDataGroup>(*_boosterDataGroup);
	// Without a quest list nothing is bound for its type, so a plain Resolve of it has no binding
	// from here.
	if (questGroupData)
		container.BindInstance<Data::Quest::QuestGroupData>(*questGroupData);
}

void EffectsBootstrapInstaller::InstallBindings(engine::DiContainer& container)
{
	container.BindInstance<EffectsPath>(effectPath);
	container.BindSingle<EffectFactory, IEffectFactory>();
	container.BindSingle<EffectPool, IEffectPool>();
}

void GameDesignFeatureUnlockerInstaller::InstallBindings(engine::DiContainer& container)
{
	container.BindInstance<GameDesignFeaturesUnlocker>(*gameDesignFeaturesUnlocker);
}

void AudioServiceInstaller::InstallBindings(engine::DiContainer& container)
{
	container.BindInstance<Audio::AudioService>(*audioService);
}

void ConsentDialogInstaller::InstallBindings(engine::DiContainer& container)
{
	container.BindInstance<IConsentDialog>(*dialog);
}

}
