#pragma once
#include <memory>

namespace engine {
class AnimatorController;
struct Template;
}

namespace Kestrane::Content {

/// Seconds between a box's idle wiggles, and their spread either way.
inline constexpr float BoxIdleTimeToPlay = 4.0F;
inline constexpr float BoxIdleOffset = 1.5F;

/// The box's animation controller: it rests, wiggles on "Idle", shakes on "Hit" and, on "Disappearance",
/// opens and sinks away for good (nothing leads out of that state, so a late "Idle" cannot bring it back).
/// The Disappearance clip ends with the event that calls InvokeDisapearenceEvent.
[[nodiscard]] std::shared_ptr<const engine::AnimatorController> BoxController();

/// The crate that hides an animal: the touchable collider with BoxRemover on the root, a "Clickable" tap
/// target with BoxClickHandler, a trigger volume with BoxCollisionHandler, and the splinter effect.
[[nodiscard]] engine::Template BoxTemplate();

}
