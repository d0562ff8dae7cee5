#pragma once

namespace engine {
class Resources;
struct Template;
}

namespace Kestrane::Content {

/// Resource paths of the effect templates.
inline constexpr const char* FitEffectPath = "Effects/FitEffect";
inline constexpr const char* AttackEffectPath = "Effects/AttackEffect";
inline constexpr const char* DamageEffectPath = "Effects/DamageEffect";
inline constexpr const char* StarEffectPath = "Effects/StarEffect";
inline constexpr const char* TrailEffectPath = "Effects/TrailEffect";

/// Registers the four pooled effects and the trail under the paths above.
void RegisterEffectTemplates(engine::Resources& resources);

/// The dust trail an animal leaves while it walks: an endless ParticleEffect, for a child of the animal.
[[nodiscard]] engine::Template TrailEffectTemplate();

}
