/*
 * Connects the framework's popup, effect and audio parts to the game's content.
 * RegisterFrameworkTemplates fills the runtime's sprite library, catalogue and resources, while
 * the two Create functions each build a root object with its components and return the service on
 * it. The returned references point to components, so they are valid only as long as those objects
 * live.
 */
#include "content/Popups/FrameworkTemplates.h"

#include "content/Audio/GameAudioCollection.h"
#include "content/Effects/EffectTemplates.h"
#include "content/GameContent.h"
#include "content/Popups/PopupTemplates.h"
#include "content/Visuals/IconAtlas.h"
#include "engine/Catalogue.h"
#include "engine/GameObject.h"
#include "engine/RenderModel.h"
#include "engine/Runtime.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "framework/Audio/AudioProvider.h"
#include "framework/Audio/AudioService.h"
#include "framework/Infrastracture/Pools/EffectsPath.h"
#include "framework/Popup/CatalogPopupAssetsLoader.h"
#include "framework/Popup/PopupService.h"

namespace Kestrane::Content {

void RegisterFrameworkTemplates(engine::Runtime& runtime, const std::string& assetsDir)
{
	// An empty folder falls back to the one AssetsDir finds, so a caller may leave the argument
	// out.
	Visuals::AddIconAtlas(runtime.render().sprites(), Visuals::SpritesDir(assetsDir.empty() ? AssetsDir() : assetsDir));
	RegisterPopupTemplates(runtime.catalogue());
	RegisterEffectTemplates(runtime.resources());
}

Infastructure::PopupService& CreatePopupService(engine::Runtime& runtime)
{
	engine::GameObject& root = runtime.CreateGameObject("PopupService");
	// Popups are created under the child made next, so keeping this root keeps their parent too.
	runtime.DontDestroyOnLoad(root);
	engine::GameObject& content = runtime.CreateGameObject("Popups", &root.transform());
	root.AddComponent<Infastructure::CatalogPopupAssetsLoader>(&content.transform());
	return root.AddComponent<Infastructure::PopupService>(&root);
}

Audio::AudioService& CreateAudioService(engine::Runtime& runtime)
{
	// Sources, mixer owner and service share one object, so that the sources stop before the mixer goes.
	engine::GameObject& root = runtime.CreateGameObject("Audio");
	// The sources get only a raw pointer, which keeps nothing alive. The provider is handed the
	// shared_ptr, and that is what lets the mixer outlive this function.
	auto mixer = std::make_shared<engine::AudioMixer>("Master");
	mixer->ExposeParameter(Audio::AudioProvider::MasterVolume, 0.0F);
	auto& sfx = root.AddComponent<engine::AudioSource>();
	sfx.SetOutputMixer(mixer.get());
	auto& music = root.AddComponent<engine::AudioSource>();
	music.SetOutputMixer(mixer.get());
	music.SetLoop(true);
	music.SetVolume(0.6F);
	auto& provider = root.AddComponent<Audio::AudioProvider>(&sfx, &music, mixer);
	return root.AddComponent<Audio::AudioService>(&provider, GameAudioCollection());
}

Infastructure::EffectsPath DefaultEffectsPath()
{
	// The paths are matched by position, so their order must follow the members of EffectsPath.
	return Infastructure::EffectsPath{StarEffectPath, FitEffectPath, DamageEffectPath, AttackEffectPath};
}

}
