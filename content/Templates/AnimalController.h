#pragma once
#include <memory>

namespace engine {
class AnimatorController;
}

namespace Kestrane::Content {

/// The animal model's controller: "Idle" and a walk, with the triggered "Eat", "Attack", "Damage" and
/// "Jump" clips, and the bool "IsIdle". Curves drive the pivots of the animal look.
[[nodiscard]] std::shared_ptr<const engine::AnimatorController> AnimalController();

}
