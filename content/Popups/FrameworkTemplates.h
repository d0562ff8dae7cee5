#pragma once
#include <string>

namespace engine {
class Runtime;
}
namespace Kestrane::Audio {
class AudioService;
}
namespace Kestrane::Infastructure {
class PopupService;
struct EffectsPath;
}

namespace Kestrane::Content {

/// Registers the framework's templates: every popup under "Popups/" + its id's name in the catalogue,
/// the four pooled effects and the trail effect in the built-in resources, and the pictures of
/// `assetsDir`/sprites (empty: AssetsDir()) as the icon atlas. Call once per run, before the project
/// installer runs.
void RegisterFrameworkTemplates(engine::Runtime& runtime, const std::string& assetsDir = {});

/// The persistent popup object: the popup service, its catalogue loader and the canvas the popups are
/// created under. Kept across scene loads; bind the result as IPopupService.
Infastructure::PopupService& CreatePopupService(engine::Runtime& runtime);

/// The persistent audio object: the audio provider with its two sources and the mixer, and the audio
/// service with the game's collection. Kept across scene loads; bind the result as AudioService.
Audio::AudioService& CreateAudioService(engine::Runtime& runtime);

/// The resource paths of the four pooled effects.
[[nodiscard]] Infastructure::EffectsPath DefaultEffectsPath();

}
