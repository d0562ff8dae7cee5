/*
 * Sets up the project scope in two passes: it creates the long-lived objects and the installer
 * components, filling in their fields, and then lets each installer add its bindings to the
 * scene's container. MakeProjectInstaller only returns a function; the configuration is read and
 * the objects are made when that function runs. The split lets the binding order differ from the
 * creation order, as with the consent dialog, which is created last and bound first.
 */
#include "content/Boot/ProjectInstaller.h"

#include "content/Boot/ConsentView.h"
#include "content/Boot/CurtainView.h"
#include "content/Popups/FrameworkTemplates.h"
#include "framework/Data/GameConfigs.h"
#include "framework/Data/Quest/QuestGroupData.h"
#include "framework/FeatureMechanic/GameDesignFeaturesUnlocker.h"
#include "framework/Infrastracture/Bootstrapers/ProjectBootstrapInstaller.h"
#include "framework/Infrastracture/Bootstrapers/SceneInstallers.h"
#include "framework/Infrastracture/GameBehaviour.h"
#include "framework/Infrastracture/LoadingCurtain.h"
#include "framework/Popup/PopupService.h"
#include "framework/Audio/AudioService.h"
#include "framework/SDK/AdsSettings.h"
#include "framework/SDK/Consent/ConsentDialog.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Runtime.h"

#include <filesystem>

namespace Kestrane::Content {

namespace {

using namespace Kestrane::Infastructure;

// Carries the installers from the build pass to the binding pass. The pointers own nothing; the
// components were added to the ProjectContext object.
struct Installers {
	ProjectBootstrapInstaller* project;
	GameBehaviourBootstrapInstaller* gameBehaviour;
	PopupServiceInstaller* popups;
	DataBootstrapInstaller* data;
	EffectsBootstrapInstaller* effects;
	GameDesignFeatureUnlockerInstaller* unlocker;
	AudioServiceInstaller* audio;
	ConsentDialogInstaller* consent;
};

Installers BuildProjectObject(engine::Runtime& runtime, const GameContentOptions& options, const Data::GameConfigs& configs)
{
	engine::GameObject& root = runtime.CreateGameObject("ProjectContext");
	Installers installers{};
	installers.project = &root.AddComponent<ProjectBootstrapInstaller>();
	installers.project->economyConfig = configs.economy;
	const std::filesystem::path configDir = std::filesystem::path(options.assetsDir) / "config";
	installers.project->adsSettings = LoadAdsSettings(runtime.options().dataDir, (configDir / "AdsConfig.json").string());

	auto& behaviour = runtime.CreateGameObject("GameBehaviour").AddComponent<GameBehaviour>();
	// The curtain is a separate root object and the behaviour holds only a pointer to it, so it
	// must live as long as the behaviour uses it.
	behaviour.loadingCurtain = &CreateLoadingCurtain(runtime, configs.curtain);
	installers.gameBehaviour = &root.AddComponent<GameBehaviourBootstrapInstaller>();
	installers.gameBehaviour->gameBehaviour = &behaviour;

	installers.popups = &root.AddComponent<PopupServiceInstaller>();
	installers.popups->popupService = &CreatePopupService(runtime);
	installers.data = &root.AddComponent<DataBootstrapInstaller>();
	installers.data->_boosterDataGroup = configs.boosters;
	installers.data->questGroupData = configs.quests;
	installers.effects = &root.AddComponent<EffectsBootstrapInstaller>();
	installers.effects->effectPath = DefaultEffectsPath();

	auto& unlocker = runtime.CreateGameObject("GameDesignFeaturesUnlocker").AddComponent<GameDesignFeaturesUnlocker>();
	// The feature collection goes to the unlocker itself; its installer gets only a pointer to the
	// unlocker.
	unlocker.gameDesignFeaturesCollection = configs.features;
	installers.unlocker = &root.AddComponent<GameDesignFeatureUnlockerInstaller>();
	installers.unlocker->gameDesignFeaturesUnlocker = &unlocker;
	installers.audio = &root.AddComponent<AudioServiceInstaller>();
	installers.audio->audioService = &CreateAudioService(runtime);

	ConsentDialog& consent = CreateConsentDialog(runtime);
	// An answer given in the options wins; the data folder's is looked up only when the options
	// hold none.
	consent.SetAutomaticAnswer(options.consentAnswer ? options.consentAnswer
													 : ConsentDialog::ConfiguredAnswer(runtime.options().dataDir));
	installers.consent = &root.AddComponent<ConsentDialogInstaller>();
	installers.consent->dialog = &consent;
	return installers;
}

}

engine::SceneBuilder MakeProjectInstaller(const GameContentOptions& options)
{
	// The options are captured by value, because the builder can run after the caller's object is
	// gone.
	return [options](engine::SceneContext& context) {
		const std::filesystem::path configDir = std::filesystem::path(options.assetsDir) / "config";
		// This object ends with the builder call, so parts that live on need their own share of
		// its data, as the curtain has through its shared pointer.
		const Data::GameConfigs configs = Data::GameConfigs::Load(configDir);
		engine::Log::Info("Configuration from " + configDir.string() + ": " + std::to_string(configs.quests->size()) +
			" quests");
		// Every installer field has to be filled by the time this returns, since the binding calls
		// below pass nothing but the container.
		const Installers installers = BuildProjectObject(context.runtime, options, configs);
		// The consent dialog is bound first: the analytics layers ask it from their first event on.
		installers.consent->InstallBindings(context.container);
		installers.project->InstallBindings(context.container);
		installers.gameBehaviour->InstallBindings(context.container);
		installers.popups->InstallBindings(context.container);
		installers.data->InstallBindings(context.container);
		installers.effects->InstallBindings(context.container);
		installers.unlocker->InstallBindings(context.container);
		installers.audio->InstallBindings(context.container);
	};
}

}
