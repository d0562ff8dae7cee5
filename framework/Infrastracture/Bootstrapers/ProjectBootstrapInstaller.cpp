/*
 * Fills the container with the services that serve the whole project, the engine's own first and
 * the game's after them. InstallBindings starts with BindPlatform, so the runtime, preferences and
 * clock are already bound when the game's services are added. Objects that exist already are bound
 * as instances; the others are named by type for the container to provide.
 */
#include "framework/Infrastracture/Bootstrapers/ProjectBootstrapInstaller.h"

#include "framework/Data/EconomyConfig.h"
#include "framework/Economy/CoinCurrency.h"
#include "framework/Economy/StarCurrency.h"
#include "framework/Heart/HeartRegenService.h"
#include "framework/Heart/HearthService.h"
#include "framework/Infrastracture/AssetsManagment/AssetProvider.h"
#include "framework/Infrastracture/LevelIndexChanger.h"
#include "framework/Infrastracture/SceneLoader.h"
#include "framework/Infrastracture/Services/Raycast/Raycaster.h"
#include "framework/Infrastracture/Services/Saving/PersistancePlayerDataService.h"
#include "framework/Infrastracture/Services/Saving/SaveLoadService.h"
#include "framework/SDK/Ads/RewardService.h"
#include "framework/SDK/Analytics/WyntoroAnalytics.h"
#include "framework/SDK/Consent/IConsentDialog.h"
#include "framework/SDK/SdkInstaller.h"
#include "framework/SDK/Vibration/VibroService.h"

#include "engine/Clock.h"
#include "engine/DiContainer.h"
#include "engine/PreferenceStore.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"

namespace Kestrane::Infastructure {

// The engine's own services that the game's services take in their injection methods.
void ProjectBootstrapInstaller::BindPlatform(engine::DiContainer& container)
{
	engine::Runtime& run = runtime();
	container.BindInstance<engine::Runtime>(run);
	container.BindInstance<engine::PreferenceStore>(run.preferences());
	container.BindInstance<engine::Clock>(run.clock());
	// The analytics layers write only with the player's consent, asked later by the start-up.
	InstallSdkLayers(container, run, adsSettings, [&container] {
		// Looked up at each call rather than captured once: the dialog is bound by an installer
		// that runs after this one, and until then the answer is "no consent". The callback holds
		// the container by reference, so the container must outlive it.
		const auto* consent = container.TryResolve<IConsentDialog>();
		return consent != nullptr && consent->HasConsent();
	});
}

void ProjectBootstrapInstaller::InstallBindings(engine::DiContainer& container)
{
	BindPlatform(container);
	container.BindInstance<Analytics::AdsConfig>(adsSettings.config);
	container.BindSingle<Analytics::WyntoroAnalytics>();
	// The class comes first, then the types it is bound under: here the interface and the class
	// itself, for AssetProvider below only the interface.
	container.BindSingle<VibroService, IVibroService, VibroService>();
	container.BindInstance<ICorountineRunner>(static_cast<ICorountineRunner&>(*this));
	container.BindSingle<RewardService, IRewardService, RewardService>();
	container.BindSingle<AssetProvider, IAssetProvider>();
	// economyConfig must be set before this runs, since it is dereferenced here.
	container.BindInstance<EconomyConfig>(*economyConfig);
	// Made here because its constructor takes this component and the engine's scenes; the
	// unique_ptr hands the ownership to the container.
	container.BindOwned<ISceneLoader>(std::make_unique<SceneLoader>(*this, runtime().scenes()));
	container.BindSingle<Raycaster, IRaycater>();
	container.BindSingle<LevelIndexChanger, ILevelIndexChanger, LevelIndexChanger>();
	container.BindSingle<Services::PersistancePlayerDataService, Services::IPersistancePlayerDataService>();
	container.BindSingle<Services::SaveLoadService, Services::ISaveLoadService, Services::SaveLoadService>();
	container.BindSingle<HeartRegenService, IHeartRegenService, HeartRegenService>();
	container.BindSingle<HearthService, IHearthService, HearthService>();
	container.BindSingle<CoinCurrency, ICoinCurrency, CoinCurrency>();
	container.BindSingle<StarCurrency, IStarCurrency, StarCurrency>(true);
}

}
